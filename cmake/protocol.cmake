# The message classes, generated from src/server/protocol/*.proto and included as "server/protocol/clubs.pb.h".
set(generated ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${generated})
file(GLOB schemas CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src src/server/protocol/*.proto)

add_library(protocol STATIC)
foreach(schema IN LISTS schemas)
  string(REGEX REPLACE "\\.proto$" "" stem ${generated}/${schema})
  add_custom_command(OUTPUT ${stem}.pb.cc ${stem}.pb.h
    COMMAND protobuf::protoc --proto_path=${PROJECT_SOURCE_DIR}/src --cpp_out=${generated} ${schema}
    DEPENDS ${PROJECT_SOURCE_DIR}/src/${schema}
    VERBATIM)
  target_sources(protocol PRIVATE ${stem}.pb.cc ${stem}.pb.h)
endforeach()

# Generated code is not held to our warnings, neither here nor where it is included.
target_compile_options(protocol PRIVATE -w)
target_include_directories(protocol SYSTEM PUBLIC ${generated})
target_link_libraries(protocol PUBLIC protobuf::libprotobuf)
