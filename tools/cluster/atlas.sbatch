#!/usr/bin/env bash
# An atlas as a Slurm job array: task K of N writes the K-th share of the
# files into a folder every node sees; the task that finishes last writes
# index.json. A task run again (sbatch --array=7 ...) skips what it finished.
#
#   export ATLAS_SHARDS=16 ATLAS_OUT=/shared/atlas-2024 ATLAS_FORMATS=geojson,png
#   sbatch --array=1-16 --export=ALL atlas.sbatch
#
# ATLAS_SHARDS is N (default: the array's task count; give it when running
# single tasks again). ATLAS_FROM, ATLAS_TO, ATLAS_CRITERIA, ATLAS_RESOLUTION
# and ATLAS_FORMATS are the atlas's options; HILALIX the program.
#SBATCH --job-name=hilalix-atlas
#SBATCH --array=1-16
#SBATCH --cpus-per-task=4
#SBATCH --output=hilalix-atlas-%A_%a.out
set -euo pipefail
shards=${ATLAS_SHARDS:-${SLURM_ARRAY_TASK_COUNT:?run as a job array, or set ATLAS_SHARDS}}
exec "${HILALIX:-hilalix}" atlas \
  --from "${ATLAS_FROM:-2024-01-01}" --to "${ATLAS_TO:-2024-12-31}" \
  --criteria "${ATLAS_CRITERIA:-all}" --resolution "${ATLAS_RESOLUTION:-1}" \
  --formats "${ATLAS_FORMATS:-geojson}" --out "${ATLAS_OUT:-atlas}" \
  --threads "${SLURM_CPUS_PER_TASK:-0}" \
  --shard "${SLURM_ARRAY_TASK_ID}/${shards}"
