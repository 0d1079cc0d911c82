#!/usr/bin/env python3
"""The include graph of src/ between folders, read from the `#include "..."` lines.

Prints how many include lines run from each folder to each other folder, the floors the graph
itself puts the folders on, and every arrow that runs up: from a folder to one on a higher floor
of the intended layering (the LAYERS list below, bottom first).

The computed floors: where two folders (or a longer loop of them) include each other, the
loop's weakest arrow (fewest include lines) is set aside until no loop is left; each folder then
stands one floor above the highest folder it still includes. Arrows set aside are the ones the
computed floors call upward.

usage: scripts/include_floors.py [--rooms] [--ref GIT_REVISION] [--who FOLDER->FOLDER]
  --rooms   count the subfolders of src/ui (text, widgets, ...) as folders of their own
  --ref     read the files of that revision instead of the working tree
  --who     list the include lines of one arrow, e.g. --who 'puzzle->flow'
"""
import argparse
import collections
import os
import re
import subprocess
import sys

# The intended layering, bottom first; folders on one floor may not include each other either.
LAYERS = [
    ['platform'],
    ['persistence'],
    ['puzzle'],
    ['generation'],
    ['presentation'],
    ['ui/text', 'ui'],
    ['ui/widgets'],
    ['ui/panels'],
    ['ui/hud'],
    ['ui/menus'],
    ['ui/screens'],
    ['capture'],
    ['flow'],
    ['analysis'],
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path, rooms):
    parts = path.split('/')
    if len(parts) < 2:
        return None
    if rooms and parts[0] == 'ui' and len(parts) > 2:
        return 'ui/' + parts[1]
    return parts[0]


def read_sources(root, ref):
    """(path under src/, text) of every C++ file."""
    if ref:
        names = subprocess.run(['git', '-C', root, 'ls-tree', '-r', '--name-only', ref, 'src/'],
                               check=True, capture_output=True, text=True).stdout.split()
        for n in names:
            if n.endswith(('.h', '.cpp')):
                text = subprocess.run(['git', '-C', root, 'show', f'{ref}:{n}'], check=True,
                                      capture_output=True, text=True).stdout
                yield n[len('src/'):], text
        return
    src = os.path.join(root, 'src')
    for dirpath, _, files in os.walk(src):
        for f in files:
            if f.endswith(('.h', '.cpp')):
                p = os.path.join(dirpath, f)
                with open(p, encoding='utf-8') as fh:
                    yield os.path.relpath(p, src), fh.read()


def computed_floors(edges, nodes):
    """Floors from the graph: loops broken at their weakest arrow, then longest paths down."""
    kept = dict(edges)
    set_aside = {}
    while True:
        loop = find_loop(kept, nodes)
        if not loop:
            break
        weakest = min(loop, key=lambda e: (kept[e], e))
        set_aside[weakest] = kept.pop(weakest)
    floor = {}

    def height(n, seen=()):
        if n not in floor:
            below = [b for (a, b) in kept if a == n]
            floor[n] = 1 + max((height(b) for b in below), default=-1)
        return floor[n]

    for n in nodes:
        height(n)
    return floor, set_aside


def find_loop(edges, nodes):
    """The arrows of one loop of the graph, or None."""
    out = collections.defaultdict(list)
    for (a, b) in edges:
        out[a].append(b)
    state = {}
    stack = []

    def visit(n):
        state[n] = 1
        stack.append(n)
        for m in sorted(out[n]):
            if state.get(m) == 1:
                cycle = stack[stack.index(m):] + [m]
                return list(zip(cycle, cycle[1:]))
            if m not in state:
                found = visit(m)
                if found:
                    return found
        stack.pop()
        state[n] = 2
        return None

    for n in sorted(nodes):
        if n not in state:
            found = visit(n)
            if found:
                return found
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--rooms', action='store_true')
    ap.add_argument('--ref')
    ap.add_argument('--who')
    args = ap.parse_args()
    root = subprocess.run(['git', 'rev-parse', '--show-toplevel'], check=True,
                          capture_output=True, text=True).stdout.strip()
    layer = {}
    for i, names in enumerate(LAYERS):
        for n in names:
            layer[n] = i
    edges = collections.Counter()
    lines = collections.defaultdict(list)
    nodes = set()
    for path, text in read_sources(root, args.ref):
        a = folder_of(path, args.rooms)
        nodes.add(a)
        for inc in INCLUDE.findall(text):
            b = folder_of(inc, args.rooms)
            if b is None or b == a or not os.path.exists(os.path.join(root, 'src', inc.split('/')[0])):
                continue
            nodes.add(b)
            edges[(a, b)] += 1
            lines[(a, b)].append(f'{path}: {inc}')
    if args.who:
        a, b = args.who.split('->')
        print('\n'.join(lines[(a, b)]))
        return

    order = sorted(nodes, key=lambda n: (layer.get(n, 99), n))
    width = max(len(n) for n in order)
    print('include lines from a folder (row) to another (column):')
    print(' ' * width + ' ' + ' '.join(f'{n.split("/")[-1][:5]:>5}' for n in order))
    for a in order:
        print(f'{a:>{width}} ' + ' '.join(f'{edges.get((a, b), 0) or ".":>5}' for b in order))

    both = sorted({tuple(sorted(e)) for e in edges if (e[1], e[0]) in edges})
    print(f'\npairs of folders that include each other: {len(both)}')
    for a, b in both:
        print(f'  {a} <-> {b}  ({edges[(a, b)]} and {edges[(b, a)]} lines)')

    floor, set_aside = computed_floors(edges, nodes)
    print('\nfloors computed from the includes (0 includes no other folder):')
    for f in sorted(set(floor.values()), reverse=True):
        print(f'  {f}: ' + ', '.join(sorted(n for n in nodes if floor[n] == f)))
    print(f'  arrows those floors call upward: {len(set_aside)}')
    for (a, b), n in sorted(set_aside.items()):
        print(f'    {a} -> {b} ({n} lines)')

    unknown = sorted(n for n in nodes if n not in layer)
    if unknown:
        print('\nfolders missing from LAYERS: ' + ', '.join(unknown))
    up = sorted((e, n) for e, n in edges.items()
                if e[0] in layer and e[1] in layer and layer[e[0]] <= layer[e[1]])
    print(f'\narrows from a lower layer to a higher one (or within a floor), by the intended '
          f'layering: {len(up)}')
    for (a, b), n in up:
        print(f'  {a} -> {b} ({n} lines)')


if __name__ == '__main__':
    sys.exit(main())
