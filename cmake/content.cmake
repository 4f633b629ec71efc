# The build script finds out by itself what changed, and returns at once when nothing did.
add_custom_target(content ALL
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/content/build.py
    ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content --app-version ${PROJECT_VERSION}
  COMMENT "Building the content"
  VERBATIM)

# The programs look for the default settings beside themselves.
configure_file(settings/default.json settings/default.json COPYONLY)
