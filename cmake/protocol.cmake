add_library(protocol INTERFACE)
