set(TESSILANT_MAKER Tessilant)
set(TESSILANT_MAKER_CODE Tesl)

# Compiles files into a library whose header, <target>.h, declares them in the given namespace.
function(tessilant_embed target namespace)
    juce_add_binary_data(${target} NAMESPACE ${namespace} HEADER_NAME ${target}.h SOURCES ${ARGN})

    # JUCE 7 encodes the files anew only when the project is configured.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
endfunction()

#[[ Declares a plug-in, from its folder under plugins/.

    tessilant_add_plugin(<Product>          the name of the bundle
        NAME <name>                         what the host lists
        CODE <code>                         four characters, from which the class IDs are formed
        CATEGORIES <category>...
        SOURCES <file>...                   all but Entry.cpp
        ASSETS <file>...)                   from the folder of the same name under assets/

    Makes <Product>Code, a library that the tests link too, and <Product>_VST3, the module.
]]
function(tessilant_add_plugin product)
    cmake_parse_arguments(PARSE_ARGV 1 PLUGIN "" "NAME;CODE" "CATEGORIES;SOURCES;ASSETS")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)

    list(TRANSFORM PLUGIN_ASSETS PREPEND ${PROJECT_SOURCE_DIR}/assets/${folder}/)
    tessilant_embed(${product}Assets ${product}Assets ${PLUGIN_ASSETS})

    add_library(${product}Code STATIC ${PLUGIN_SOURCES})
    tessilant_own_code(${product}Code)
    target_link_libraries(${product}Code PUBLIC editor_template PRIVATE ${product}Assets)
    target_compile_definitions(${product}Code PRIVATE TESSILANT_PLUGIN_NAME="${PLUGIN_NAME}")

    juce_add_plugin(${product}
        FORMATS VST3
        PRODUCT_NAME ${product}
        PLUGIN_NAME ${PLUGIN_NAME}
        PLUGIN_CODE ${PLUGIN_CODE}
        VST3_CATEGORIES ${PLUGIN_CATEGORIES}
        COMPANY_NAME ${TESSILANT_MAKER}
        COMPANY_WEBSITE "${TESSILANT_WEBSITE}"
        PLUGIN_MANUFACTURER_CODE ${TESSILANT_MAKER_CODE}
        NEEDS_MIDI_INPUT TRUE
        EDITOR_WANTS_KEYBOARD_FOCUS TRUE)

    target_sources(${product} PRIVATE Entry.cpp)
    target_link_libraries(${product} PUBLIC ${product}Code)

    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_link_options(${product}_VST3 PRIVATE $<$<CONFIG:Release>:-s> LINKER:--exclude-libs,ALL)
    endif()

    if(WIN32)
        set(version_info ${CMAKE_CURRENT_BINARY_DIR}/VersionInfo.rc)
        configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/VersionInfo.rc.in ${version_info} @ONLY)

        # Later versions of JUCE add a version resource of their own, which ours then replaces.
        if(TARGET ${product}_rc_lib)
            target_compile_definitions(${product} PRIVATE JUCE_USER_DEFINED_RC_FILE="${version_info}")
        else()
            # In a library of its own, the resource compiler is spared the module's definitions.
            add_library(${product}VersionInfo OBJECT ${version_info})
            target_link_libraries(${product}_VST3 PRIVATE ${product}VersionInfo)
        endif()
    endif()

    install(DIRECTORY $<GENEX_EVAL:$<TARGET_PROPERTY:${product}_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>
        DESTINATION . COMPONENT modules USE_SOURCE_PERMISSIONS)
endfunction()
