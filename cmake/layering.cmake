# The layers of the program as a property of the build.
#
# Every core folder has its own generated include root holding links to its
# headers only (core_include/NAME/NAME/*.hpp). A core library compiles
# against the roots of its own folder and of the core libraries it declares,
# directly or through others: a core source or header that includes a header
# of a library it does not declare, or a platform, widget or screen header,
# fails to compile. Screen libraries, the widgets, the platform and the
# program see all of src/. Every library's dependencies are recorded, and
# hx_check_no_cycles() stops the configuration when one depends on itself
# through others.

set(HX_CORE_FOLDERS common state time ephemeris magnetic atlas printing shell crescent hijri scan
    summary sky lunar eclipses program cli web)
set(HX_CORE_INCLUDE ${CMAKE_BINARY_DIR}/core_include)

# The header roots, rebuilt at every configuration (a new header is picked up
# because the globs are CONFIGURE_DEPENDS).
file(REMOVE_RECURSE ${HX_CORE_INCLUDE})
foreach(folder IN LISTS HX_CORE_FOLDERS)
  file(MAKE_DIRECTORY ${HX_CORE_INCLUDE}/${folder}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${HX_SRC}/${folder}/*.hpp ${HX_SRC}/${folder}/*.inc)
  foreach(header IN LISTS headers)
    get_filename_component(leaf ${header} NAME)
    file(CREATE_LINK ${header} ${HX_CORE_INCLUDE}/${folder}/${folder}/${leaf} SYMBOLIC)
  endforeach()
endforeach()

# Floating point identical on every thread and machine: anything linking the
# core inherits these.
add_library(hx_core_options INTERFACE)
target_compile_options(hx_core_options INTERFACE -ffp-contract=off -fno-fast-math)

set_property(GLOBAL PROPERTY HX_LIBRARIES "")

function(hx_record_deps target)
  set_property(GLOBAL APPEND PROPERTY HX_LIBRARIES ${target})
  set(deps "")
  foreach(d IN LISTS ARGN)
    if(d MATCHES "^hx_")
      list(APPEND deps ${d})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY HX_DEPS_${target} "${deps}")
endfunction()

# The core libraries a list of dependencies reaches, directly or through
# others (all of them recorded already: a library is declared after its
# dependencies).
function(hx_core_closure out)
  set(result "")
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue d)
    if(NOT d MATCHES "^hx_" OR d IN_LIST result)
      continue()
    endif()
    list(APPEND result ${d})
    get_property(more GLOBAL PROPERTY HX_DEPS_${d})
    list(APPEND queue ${more})
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# A core library: its include path is the header roots of its own folder
# (FOLDER, none for a probe) and of the core libraries it declares.
function(hx_core_library target)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;DEPS" ${ARGN})
  hx_core_closure(reached ${ARG_DEPS})
  set(roots "")
  if(ARG_FOLDER)
    list(APPEND roots ${HX_CORE_INCLUDE}/${ARG_FOLDER})
  endif()
  foreach(d IN LISTS reached)
    string(REGEX REPLACE "^hx_" "" folder ${d})
    if(folder IN_LIST HX_CORE_FOLDERS)
      list(APPEND roots ${HX_CORE_INCLUDE}/${folder})
    endif()
  endforeach()
  if(NOT ARG_SOURCES)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${roots})
    target_link_libraries(${target} INTERFACE hx_core_options ${ARG_DEPS})
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
    # The sources see these roots only; what links the library sees them too.
    set_target_properties(${target} PROPERTIES INCLUDE_DIRECTORIES "${roots}")
    target_include_directories(${target} INTERFACE ${roots})
    target_link_libraries(${target} PUBLIC hx_core_options ${ARG_DEPS})
  endif()
endfunction()

function(hx_core name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${HX_SRC}/${name}/*.cpp)
  hx_core_library(hx_${name} FOLDER ${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  hx_record_deps(hx_${name} ${ARG_DEPS})
  set(HX_ALL_LIBS ${HX_ALL_LIBS} hx_${name} PARENT_SCOPE)
endfunction()

function(hx_widgets)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${HX_SRC}/tui/*.cpp)
  add_library(hx_tui STATIC ${sources})
  target_include_directories(hx_tui PUBLIC ${HX_SRC})
  target_link_libraries(hx_tui PUBLIC hx_platform ${ARG_DEPS})
  hx_record_deps(hx_tui hx_platform ${ARG_DEPS})
  set(HX_ALL_LIBS ${HX_ALL_LIBS} hx_tui PARENT_SCOPE)
endfunction()

function(hx_ui name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${HX_SRC}/${name}/ui/*.cpp)
  if(NOT sources)
    add_library(hx_${name}_ui INTERFACE)
    target_link_libraries(hx_${name}_ui INTERFACE hx_${name} hx_platform ${ARG_DEPS})
  else()
    add_library(hx_${name}_ui STATIC ${sources})
    target_include_directories(hx_${name}_ui PUBLIC ${HX_SRC})
    target_link_libraries(hx_${name}_ui PUBLIC hx_${name} hx_platform ${ARG_DEPS})
  endif()
  hx_record_deps(hx_${name}_ui hx_${name} hx_platform ${ARG_DEPS})
  set(HX_ALL_LIBS ${HX_ALL_LIBS} hx_${name}_ui PARENT_SCOPE)
endfunction()

# Depth-first search over the recorded dependencies.
function(hx_visit target path)
  get_property(done GLOBAL PROPERTY HX_DONE_${target})
  if(done)
    return()
  endif()
  list(FIND path ${target} at)
  if(NOT at EQUAL -1)
    list(SUBLIST path ${at} -1 loop)
    list(JOIN loop " -> " text)
    message(FATAL_ERROR "library cycle: ${text} -> ${target}")
  endif()
  list(APPEND path ${target})
  get_property(deps GLOBAL PROPERTY HX_DEPS_${target})
  foreach(d IN LISTS deps)
    hx_visit(${d} "${path}")
  endforeach()
  set_property(GLOBAL PROPERTY HX_DONE_${target} TRUE)
endfunction()

function(hx_check_no_cycles)
  get_property(libraries GLOBAL PROPERTY HX_LIBRARIES)
  foreach(l IN LISTS libraries)
    hx_visit(${l} "")
  endforeach()
endfunction()
