# nubba_metainfo(FILE SCREENSHOTS_URL) writes the software centre's page to FILE. Its screenshots are those of the
# README, wherever a publisher puts docs/screenshots; without an address it has none.
set(NUBBA_SCREENSHOTS_URL "" CACHE STRING "The web address of the folder docs/screenshots, for the software centre")
set(RELEASE_DATE 2026-12-29)
function(nubba_metainfo out screenshots_url)
  set(SCREENSHOTS "")
  if(screenshots_url)
    string(REGEX REPLACE "/+$" "" base "${screenshots_url}")
    string(APPEND base /)
    set(kind default)
    foreach(shot "menu.png|The main menu" "map.png|The map of the games" "flight-volcano.jpg|A flight to a volcano"
                 "fire-hose.jpg|The fire brigade puts a fire out" "car-wash.jpg|The car wash"
                 "lab-mixing-table.jpg|Mixing a cure in the laboratory")
      string(REPLACE "|" ";" shot "${shot}")
      list(GET shot 0 file)
      list(GET shot 1 caption)
      string(APPEND SCREENSHOTS "\n    <screenshot type=\"${kind}\">\n      <caption>${caption}</caption>\n"
             "      <image type=\"source\">${base}${file}</image>\n    </screenshot>")
      set(kind extra)
    endforeach()
    set(SCREENSHOTS "\n  <screenshots>${SCREENSHOTS}\n  </screenshots>")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/packaging/nubba.metainfo.xml.in ${out} @ONLY)
endfunction()
