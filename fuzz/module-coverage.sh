#!/usr/bin/env bash
# The share of the module's code edges a fuzz corpus reaches, by the
# fuzzers' own coverage counters: each target replays its corpus once
# (-runs=0) and prints, for every instrumented function, the edges it
# reached out of all its edges (-print_coverage=1). The module's edges are
# those of the functions defined under its layers' folders (toolkit, data,
# components, supports, entity); the targets that use the module link it
# whole, so every one of its functions counts. The union counts an edge as
# missed only where every target missed an edge on that line of that
# function, so it may be a little low, never high.
#
# Not part of CI: a replay under the sanitizers takes a while.
#
#   fuzz/module-coverage.sh [-b BUILD_DIR] TARGET=CORPUS_DIR[,DIR...] ...
#   e.g. fuzz/module-coverage.sh \
#          fuzz_drawing_module=build-fuzz/corpus/fuzz_drawing_module \
#          fuzz_component_records=build-fuzz/corpus/fuzz_component_records
#
# Prints the reached share per target and for the union, with a table of
# module folders, the files with the most edges missed and the files no
# target reached at all.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-fuzz"
if [ "${1:-}" = "-b" ]; then
  build=$(cd "$2" && pwd)
  shift 2
fi
[ $# -gt 0 ] || { sed -n "14,17p" "$0" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
reports=()
for spec in "$@"; do
  target=${spec%%=*}
  dirs=${spec#*=}
  [ "$target" != "$spec" ] || { echo "expected TARGET=CORPUS_DIR, got $spec" >&2; exit 2; }
  binary="$build/bin/$target"
  [ -x "$binary" ] || { echo "no fuzz target $binary" >&2; exit 2; }
  # An empty replay folder keeps the corpus itself untouched.
  replay="$work/$target.replay"
  mkdir -p "$replay"
  corpora=()
  for dir in ${dirs//,/ }; do
    [ -d "$dir" ] || { echo "no corpus folder $dir" >&2; exit 2; }
    corpora+=("$(cd "$dir" && pwd)")
  done
  report="$work/$target.coverage"
  echo "replaying the corpus of $target ..." >&2
  # The targets replay side by side, one process each.
  (cd "$work" && "$binary" -runs=0 -print_coverage=1 -timeout=60 -rss_limit_mb=8192 \
    "$replay" "${corpora[@]}" >"$report" 2>&1) &
  reports+=("$target=$report")
done
wait
for spec in "${reports[@]}"; do
  report=${spec#*=}
  grep -q "COVERED_FUNC" "$report" || { echo "${spec%%=*} printed no coverage:" >&2;
                                         tail -n 20 "$report" >&2; exit 1; }
done

python3 - "$top" "${reports[@]}" <<'EOF'
import collections, os, re, sys

top = os.path.realpath(sys.argv[1])
layers = ("toolkit", "data", "components", "supports", "entity")
line = re.compile(r"^(UN)?COVERED_FUNC: hits: (\d+) edges: (\d+)/(\d+) (.*) (\S+):(\d+)$")

def module_file(path):
    # The compiler cache shares objects between checkouts of the tree, so a
    # function may be named under another checkout: its path from the first
    # layer folder is taken when this tree holds that file.
    parts = os.path.normpath(path).split(os.sep)
    for i, part in enumerate(parts):
        if part in layers:
            rel = os.sep.join(parts[i:])
            if os.path.isfile(os.path.join(top, rel)):
                return rel
    return None

def read(report):
    # function (file, line, name) -> (edges, reached, lines of missed edges)
    functions = {}
    current = None
    for text in open(report, errors="replace"):
        text = text.rstrip("\n")
        m = line.match(text)
        if m:
            rel = module_file(m.group(6))
            current = None
            if rel is None:
                continue
            key = (rel, int(m.group(7)), m.group(5))
            if key in functions:  # the same function met twice: keep the larger reach
                if int(m.group(3)) <= functions[key][1]:
                    continue
            current = key
            functions[key] = [int(m.group(4)), int(m.group(3)), collections.Counter()]
        elif current is not None and text.startswith("  UNCOVERED_PC: "):
            functions[current][2][text[len("  UNCOVERED_PC: "):]] += 1
    return functions

targets = []
for spec in sys.argv[2:]:
    name, report = spec.split("=", 1)
    targets.append((name, read(report)))

def share(reached, total):
    return f"{reached}/{total} edges, {100.0 * reached / total:.1f}%" if total else "no edges"

union = {}
for name, functions in targets:
    total = sum(f[0] for f in functions.values())
    reached = sum(f[1] for f in functions.values())
    print(f"{name}: {share(reached, total)} of the module")
    for key, (edges, got, missed) in functions.items():
        if key not in union:
            union[key] = [edges, got, missed if got else None]
            continue
        seen = union[key]
        seen[0] = max(seen[0], edges)
        if got == 0:
            continue
        if seen[2] is None:
            seen[1], seen[2] = got, missed
        else:
            both = seen[2] & missed
            seen[2] = both
            seen[1] = seen[0] - sum(both.values())

if len(targets) > 1:
    total = sum(f[0] for f in union.values())
    reached = sum(f[1] for f in union.values())
    print(f"union: {share(reached, total)} of the module")

folders = collections.defaultdict(lambda: [0, 0])
files = collections.defaultdict(lambda: [0, 0])
for (rel, _, _), (edges, got, _) in union.items():
    parts = rel.split(os.sep)
    folder = os.sep.join(parts[:2]) if parts[0] == "components" else parts[0]
    folders[folder][0] += edges
    folders[folder][1] += got
    files[rel][0] += edges
    files[rel][1] += got
print()
print("by folder (union):")
for folder in sorted(folders):
    edges, got = folders[folder]
    print(f"  {folder:24} {share(got, edges)}")
missed = sorted(((edges - got, edges, rel) for rel, (edges, got) in files.items()), reverse=True)
print()
print("files with the most edges missed (union):")
for gap, edges, rel in missed[:25]:
    print(f"  {gap:6} of {edges:6} {rel}")
unreached = sorted((edges, rel) for rel, (edges, got) in files.items() if got == 0)
print()
print(f"files no target reached ({len(unreached)}), largest first:")
for edges, rel in reversed(unreached):
    print(f"  {edges:6} {rel}")
EOF
