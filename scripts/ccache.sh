# Sourced by the scripts that configure a build, after scripts/install-deps.sh: every
# compile of this machine goes through ccache, in a cache outside the clone, so that a
# clean clone (CI's every run) compiles only the files whose preprocessed text is new
# since an earlier build on the machine, whichever folder it was built in.
#   VARNAK_CCACHE=0 bash scripts/test.sh     folders configured afresh build without it
#   CCACHE_DIR=/some/dir bash ...           another cache
# Only build folders configured afresh take it up (CMake reads the launcher once).
if [[ "${VARNAK_CCACHE:-1}" != 0 ]] && command -v ccache >/dev/null; then
  if [[ -z "${CCACHE_DIR:-}" ]]; then
    CCACHE_DIR=/var/cache/varnak-analyzer/ccache
    mkdir -p "$CCACHE_DIR" 2>/dev/null && [[ -w "$CCACHE_DIR" ]] || CCACHE_DIR="${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/ccache"
  fi
  # Paths below the clone hashed as relative ones: the same sources in another folder
  # hit the same entries. Five builds of the project (sanitized, fuzzing, package, tests,
  # Windows) take about 2 GB.
  export CCACHE_DIR CCACHE_BASEDIR="$(pwd -P)" CCACHE_NOHASHDIR=true CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-6G}"
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
