# ./run web | test-web: the game built for browsers into build-web/ (sourced by ./run, which sets `launcher`
# and `jobs`).
WEB_PACKAGES=(emscripten chromium dpkg-dev fonts-dejavu-core cmake ninja-build ccache python3 libglm-dev
  nlohmann-json3-dev libstb-dev)

web_deps() {
  local saved=("${PACKAGES[@]}")
  PACKAGES=("${WEB_PACKAGES[@]}")
  # Node.js and npm may come from elsewhere than Debian (whose npm then will not install beside them).
  command -v node >/dev/null && command -v npm >/dev/null || PACKAGES+=(nodejs npm)
  deps
  PACKAGES=("${saved[@]}")
}

# Debian's own source of Bullet, fetched once through a source list and package lists of our own, so the
# machine's lists stay as they are. Prints the source folder.
web_bullet_source() {
  local apt=build-web/apt
  if ! compgen -G "$apt/source/bullet-*/src/btBulletDynamicsAll.cpp" >/dev/null; then
    mkdir -p "$apt/lists/partial" "$apt/source"
    web_source_list >"$apt/sources.list"
    local options=(-o "Dir::Etc::SourceList=$PWD/$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
      -o "Dir::State::Lists=$PWD/$apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
    apt-get "${options[@]}" update -qq >&2
    (cd "$apt/source" && apt-get "${options[@]}" source -qq bullet >&2)
  fi
  local found=("$apt"/source/bullet-*/)
  echo "$PWD/${found[0]%/}"
}

# The machine's Debian package sources (one-line or deb822 lists) as deb-src lines.
web_source_list() {
  local files=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
  python3 - "${files[@]}" <<'PY'
import re, sys
for path in sys.argv[1:]:
    try:
        text = open(path).read()
    except OSError:
        continue
    if path.endswith(".sources"):
        for block in re.split(r"\n\s*\n", text):
            fields = dict(l.split(":", 1) for l in block.splitlines() if ":" in l and not l.startswith("#"))
            fields = {k.strip(): v.strip() for k, v in fields.items()}
            if "deb" not in fields.get("Types", "").split() or fields.get("Enabled", "yes") == "no":
                continue
            signed = f" [signed-by={fields['Signed-By']}]" if fields.get("Signed-By", "").startswith("/") else ""
            for uri in fields.get("URIs", "").split():
                for suite in fields.get("Suites", "").split():
                    print(f"deb-src{signed} {uri} {suite} {fields.get('Components', '')}")
    else:
        for line in text.splitlines():
            if re.match(r"\s*deb\s", line) and "debian" in line:
                print(re.sub(r"^\s*deb\s", "deb-src ", line))
PY
}

web_build() {
  web_deps
  local bullet
  bullet=$(web_bullet_source)
  export NODE_PATH=/usr/share/nodejs  # the JavaScript tools Emscripten runs
  # Warnings stay warnings here (MUZZLE_WERROR is for the desktop compiler): this clang warns of other things.
  emcmake cmake -S . -B build-web -G Ninja "${launcher[@]}" -DMUZZLE_WERROR=OFF -DCMAKE_BUILD_TYPE=Release -DBULLET_SOURCE_DIR="$bullet" >/dev/null
  cmake --build build-web -j "$(jobs)"
}

web_test_deps() {
  [ -d web/node_modules/playwright-core ] || (cd web && npm ci --no-audit --no-fund)
}

web_web() {
  web_build
  exec node web/serve.mjs build-web "${PORT:-8080}"
}

web_test_web() {
  web_build
  web_test_deps
  node --test web/test/
}
