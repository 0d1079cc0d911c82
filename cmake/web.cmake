# The browser build (Emscripten): the game library and the web backend only, against the
# libraries scripts/web_deps.sh built for WebAssembly from Debian's source packages.
set(BREVANT_DESKTOP OFF CACHE BOOL "" FORCE)
set(BREVANT_TESTS OFF CACHE BOOL "" FORCE)
set(BREVANT_BENCH OFF CACHE BOOL "" FORCE)
set(BREVANT_WEB_DEPS "$ENV{HOME}/.cache/brevant/web-deps" CACHE PATH
  "Where scripts/web_deps.sh put the WebAssembly libraries")
if(NOT EXISTS "${BREVANT_WEB_DEPS}/lib/libjpeg.a")
  message(FATAL_ERROR "No WebAssembly libraries in ${BREVANT_WEB_DEPS}: run scripts/web_deps.sh")
endif()

add_library(brevant_web_deps INTERFACE)
target_include_directories(brevant_web_deps SYSTEM INTERFACE "${BREVANT_WEB_DEPS}/include"
  "${BREVANT_WEB_DEPS}/include/harfbuzz" "${BREVANT_WEB_DEPS}/include/fribidi")
target_link_libraries(brevant_web_deps INTERFACE "${BREVANT_WEB_DEPS}/lib/libzip.a"
  "${BREVANT_WEB_DEPS}/lib/libpng16.a" "${BREVANT_WEB_DEPS}/lib/libjpeg.a"
  "${BREVANT_WEB_DEPS}/lib/libz.a" "${BREVANT_WEB_DEPS}/lib/libharfbuzz.a"
  "${BREVANT_WEB_DEPS}/lib/libfribidi.a")

# The routines' coroutines need tail calls (every current browser has them); the game reports
# faults as exceptions caught at its component boundaries, so they stay on.
add_compile_options(-mtail-call -fexceptions)
add_link_options(-mtail-call -fexceptions)
