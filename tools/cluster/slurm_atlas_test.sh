#!/usr/bin/env bash
# The atlas as a Slurm job array on a one-node Slurm of its own (not part of
# CI; as root, with Debian's slurm-wlm and munge): starts munged, slurmctld
# and slurmd on private sockets, ports and folders, runs atlas.sbatch as an
# array of 4 tasks, then one task again, and compares the folder with the
# same atlas made by one process. Stops its daemons on every exit.
#
#   tools/cluster/slurm_atlas_test.sh [build/hilalix]
set -euo pipefail
cd "$(dirname "$0")/../.."
hilalix=$(realpath "${1:-build/hilalix}")
work=$(mktemp -d /tmp/hilalix-slurm.XXXXXX)
chmod 755 "$work"
host=$(hostname -s)
pids=()
stop() {
  for f in "$work"/slurmd.pid "$work"/slurmctld.pid "$work"/munged.pid; do
    [ -s "$f" ] && kill "$(cat "$f")" 2>/dev/null || true
  done
  sleep 1
  [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap stop EXIT

# munge with a key of its own.
dd if=/dev/urandom of="$work/munge.key" bs=1024 count=1 status=none
chmod 400 "$work/munge.key"
mkdir -m 700 "$work/munge"
munged --force --socket="$work/munge/socket" --key-file="$work/munge.key" \
  --pid-file="$work/munged.pid" --log-file="$work/munged.log" --seed-file="$work/munged.seed"

mkdir -p "$work/state" "$work/spool"
cat > "$work/slurm.conf" <<CONF
ClusterName=hilalixtest
SlurmctldHost=$host
SlurmctldPort=6917
SlurmdPort=6918
AuthType=auth/munge
AuthInfo=socket=$work/munge/socket
CredType=cred/munge
SlurmUser=root
SlurmdUser=root
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
SchedulerType=sched/builtin
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
MpiDefault=none
ReturnToService=2
NodeName=$host CPUs=$(nproc) State=UNKNOWN
PartitionName=atlas Nodes=ALL Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF="$work/slurm.conf"
slurmctld -i
slurmd
for _ in $(seq 60); do
  sinfo -h -o %T 2>/dev/null | grep -qE '^(idle|mixed)' && break
  sleep 1
done
sinfo

# The tasks take the options from the environment (values with commas do not
# fit in --export's list).
export ATLAS_FROM=2024-03-01 ATLAS_TO=2024-05-31 ATLAS_CRITERIA=0,12,15 ATLAS_RESOLUTION=5 \
       ATLAS_FORMATS=geojson,png ATLAS_SHARDS=4 ATLAS_OUT="$work/array" HILALIX="$hilalix"
cd "$work"
sbatch --wait --array=1-4 --cpus-per-task=2 --export=ALL "$OLDPWD/tools/cluster/atlas.sbatch"
# One task again, as after a failure: it skips everything it wrote.
sbatch --wait --array=3 --cpus-per-task=2 --export=ALL "$OLDPWD/tools/cluster/atlas.sbatch"
grep -h '"skipped": ' hilalix-atlas-*_3.out

"$hilalix" atlas --from 2024-03-01 --to 2024-05-31 --criteria 0,12,15 --resolution 5 \
  --formats geojson,png --out "$work/single" > single.json
diff -r "$work/single" "$work/array"
test -s "$work/array/index.json"
echo "slurm atlas: the job array wrote the files of one run"
