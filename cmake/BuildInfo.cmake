# What platform/device/BuildInfo reports: the kind of build, and a record of the sources it was made from.
option(TUMBLEYARD_DEBUG_BUILD "Let the framework and the service modules write their log" OFF)
option(TUMBLEYARD_UA_BUILD "A build for recording adverts" OFF)
option(TUMBLEYARD_CHINA_BUILD "A build for the stores in China" OFF)
foreach(kind IN ITEMS TUMBLEYARD_DEBUG_BUILD TUMBLEYARD_UA_BUILD TUMBLEYARD_CHINA_BUILD)
    set_property(SOURCE platform/device/BuildInfo.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${kind}=$<BOOL:${${kind}}>)
endforeach()

# The record is a resource in an asset folder of its own, so a new commit recompiles nothing.
add_custom_target(build_info
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${PROJECT_BINARY_DIR}/share/tumbleyard-build/jenkins_build_info.json
            -P ${PROJECT_SOURCE_DIR}/cmake/WriteBuildInfo.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Recording the build")
add_dependencies(app build_info)
