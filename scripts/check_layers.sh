#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own, or a
# section includes another section's code. Usage: check_layers.sh [tree]
set -euo pipefail
cd "${1:-.}/src"

# Each top folder of src/ and its layer; main.cpp stands above them all.
declare -A rank=(
  [platform]=0
  [shared]=1
  [recipe_card]=2
  [recipe_window]=3 [shopping_list]=3 [menu_planner]=3 [emergency_storage]=3
  [food_guides]=3 [backup]=3
  [shell]=4
)
main_rank=5
# Section logic that some section windows may read, and which ones.
declare -A readers=(
  [recipe_card]="recipe_window shopping_list backup"
)
section_rank=3

fail=0
for dir in */; do
  dir=${dir%/}
  if [[ -z ${rank[$dir]+x} ]]; then
    echo "src/$dir: folder not in the layer table of ${BASH_SOURCE[0]}"
    fail=1
  fi
done

while IFS= read -r line; do
  file=${line%%:*}
  header=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"${line#*:}")
  to=${header%%/*}
  [[ $header == */* && -n ${rank[$to]+x} ]] || continue  # a header beside the file
  if [[ $file == */* ]]; then
    from=${file%%/*}
    from_rank=${rank[$from]:-}
    [[ -n $from_rank ]] || continue  # reported above
  else
    from=$file
    from_rank=$main_rank
  fi
  [[ $from == "$to" ]] && continue
  bad=""
  if (( ${rank[$to]} > from_rank )); then
    bad="a higher layer"
  elif [[ -n ${readers[$to]+x} && $from_rank -ge $section_rank && $from_rank -lt ${rank[shell]} ]] &&
       ! [[ " ${readers[$to]} " == *" $from "* ]]; then
    bad="section code it may not read"
  elif (( ${rank[$to]} == section_rank && from_rank == section_rank )); then
    bad="another section"
  fi
  if [[ -n $bad ]]; then
    echo "src/$file includes $header: $bad"
    fail=1
  fi
done < <(grep -rEn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' . |
         sed 's|^\./||; s|:[0-9]*:|:|')

if (( fail )); then
  echo "layer check failed"
  exit 1
fi
echo "layers ok"
