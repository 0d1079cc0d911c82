# Links with lld where the compiler can use it: relinking the test programs is most of a one-line
# rebuild, and lld does it about three times faster than GNU ld. BREVANT_LLD=OFF keeps the
# system's default linker.
option(BREVANT_LLD "Link with lld when it is installed" ON)
if(BREVANT_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" BREVANT_HAVE_LLD)
  if(BREVANT_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
