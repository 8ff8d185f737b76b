# Fails when a file includes a header of a folder its own folder may not use, so the layers stay
# as the libraries are linked: each folder below may include only the folders listed after it.
# A Qt header may be included only in ui/, app/, tests/ and bench/ (the windows' benchmarks).
# Includes of no listed folder (the standard library, a test folder's own helpers) are not
# checked.
cmake_minimum_required(VERSION 3.25)

set(MOZE_platform platform)
set(MOZE_lang lang platform)
# The configuration model: the root builds the table of every kind and the kinds reach the root;
# a line element reaches the records of its devices and they reach it; the zone matrices are
# shared by the outputs and reach only the root.
set(MOZE_core core elements lang platform)
set(MOZE_elements/matrices elements/matrices core lang platform)
set(MOZE_elements/lines elements core lang platform)
set(MOZE_elements/outputs elements core lang platform)
set(MOZE_report report elements core lang platform)
set(MOZE_memory memory elements core lang platform)
set(MOZE_archive archive report memory elements core lang platform)
set(MOZE_comm comm report memory elements core lang platform)
set(MOZE_startup startup comm report memory elements core lang platform)
# The front ends, and the programs that drive the layers from outside.
set(MOZE_sim sim startup comm report memory elements core lang platform)
set(MOZE_ui ui startup comm archive report memory elements core lang platform)
set(MOZE_app app ui startup comm archive report memory elements core lang platform)
set(MOZE_fuzz fuzz startup comm report memory elements core lang platform)
set(MOZE_bench bench tests ui sim startup comm archive report memory elements core lang platform)
set(MOZE_tests tests bench fuzz app ui sim startup comm archive report memory elements core lang platform)
set(Z_QT ui app tests bench)

set(FOLDERY platform lang core elements report memory archive comm startup sim ui app fuzz bench tests)

# The folder a path belongs to: elements/ by its subfolder, every other by its first component;
# empty when the path is of no listed folder.
function(folder_sciezki sciezka wynik)
    if(sciezka MATCHES "^(elements/[^/]+)/")
        set(${wynik} ${CMAKE_MATCH_1} PARENT_SCOPE)
    elseif(sciezka MATCHES "^([^/]+)/" AND CMAKE_MATCH_1 IN_LIST FOLDERY)
        set(${wynik} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${wynik} "" PARENT_SCOPE)
    endif()
endfunction()

set(wzorce)
foreach(f ${FOLDERY})
    list(APPEND wzorce ${ZRODLA}/${f}/*.h ${ZRODLA}/${f}/*.cpp ${ZRODLA}/${f}/*.inc)
endforeach()
file(GLOB_RECURSE PLIKI RELATIVE ${ZRODLA} ${wzorce})
if(NOT PLIKI)
    message(FATAL_ERROR "no sources found under ${ZRODLA}")
endif()

set(bledy 0)
foreach(plik ${PLIKI})
    folder_sciezki(${plik} skad)
    file(STRINGS ${ZRODLA}/${plik} wlaczenia REGEX "^[ \t]*#[ \t]*include")
    foreach(w ${wlaczenia})
        if(w MATCHES "include[ \t]*<(Q[A-Za-z]*)")
            if(NOT skad IN_LIST Z_QT)
                message("${plik}: includes the Qt header <${CMAKE_MATCH_1}>; only ui/, app/, tests/ and bench/ may")
                math(EXPR bledy "${bledy} + 1")
            endif()
        elseif(w MATCHES "include[ \t]*\"([^\"]+)\"")
            set(cel ${CMAKE_MATCH_1})
            folder_sciezki(${cel} dokad)
            if(dokad STREQUAL "")
                continue()
            endif()
            set(wolno FALSE)
            foreach(dozwolony ${MOZE_${skad}})
                if(dokad STREQUAL dozwolony OR dokad MATCHES "^${dozwolony}/")
                    set(wolno TRUE)
                endif()
            endforeach()
            if(NOT wolno)
                string(REPLACE ";" " " lista "${MOZE_${skad}}")
                message("${plik}: includes \"${cel}\"; ${skad}/ may use only: ${lista}")
                math(EXPR bledy "${bledy} + 1")
            endif()
        endif()
    endforeach()
endforeach()

if(bledy GREATER 0)
    message(FATAL_ERROR "${bledy} include(s) reach a layer above their own")
endif()
