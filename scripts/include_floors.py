#!/usr/bin/env python3
"""The include graph of src/ between folders, read from the `#include "..."` lines.

Prints how many include lines run from each folder to each other folder, the floors the graph
itself puts the folders on, and every arrow that runs up: from a folder to one on a higher floor
of the intended layering (the LAYERS list below, bottom first).

The computed floors: of every order of the folders, bottom first, the one that leaves the fewest
include lines running up from a lower folder to a higher one (the fewest arrows on a tie); those
arrows are the ones the computed floors call upward, and each folder stands one floor above the
highest folder it still includes.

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
    """Floors from the graph: the order of the folders, bottom first, that leaves the fewest
    include lines running up (fewest arrows on a tie), found exactly over every subset of
    folders; the arrows that still run up are set aside, and each folder then stands one floor
    above the highest folder it still includes."""
    names = sorted(nodes)
    index = {n: i for i, n in enumerate(names)}
    into = [[] for _ in names]  # into[v]: (u, lines) for each arrow u -> v
    for (u, v), n in edges.items():
        into[index[v]].append((index[u], n))
    full = (1 << len(names)) - 1
    best = {0: (0, 0, ())}  # placed folders -> (lines up, arrows up, order bottom first)
    for placed in range(full + 1):
        if placed not in best:
            continue
        lines, arrows, order = best[placed]
        for v in range(len(names)):
            if placed >> v & 1:
                continue
            # v goes above everything placed: arrows from placed folders to v run up.
            up = [(u, n) for (u, n) in into[v] if placed >> u & 1]
            cand = (lines + sum(n for _, n in up), arrows + len(up), order + (v,))
            key = placed | 1 << v
            if key not in best or cand[:2] < best[key][:2]:
                best[key] = cand
    rank = {names[v]: i for i, v in enumerate(best[full][2])}
    kept = {e: n for e, n in edges.items() if rank[e[0]] > rank[e[1]]}
    set_aside = {e: n for e, n in edges.items() if rank[e[0]] < rank[e[1]]}
    floor = {}

    def height(n):
        if n not in floor:
            below = [b for (a, b) in kept if a == n]
            floor[n] = 1 + max((height(b) for b in below), default=-1)
        return floor[n]

    for n in nodes:
        height(n)
    return floor, set_aside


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
