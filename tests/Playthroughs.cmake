# Runs of the whole game by the playtest tool. Those labelled "play" are long, and meant for the release build;
# the rest are short enough for the sanitizers.

function(playthrough label name)
  add_test(NAME ${label}.${name} COMMAND playtest ${ARGN} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${label}.${name} PROPERTIES LABELS ${label} TIMEOUT 900)
endfunction()

if(QUILLON_SANITIZE)
  playthrough(slice content content)
  playthrough(slice first_dungeon campaign Easy --through Woods1)
  foreach(input touch keys pad)
    playthrough(slice monkey_${input} --input ${input} monkey 10000)
  endforeach()
  return()
endif()

# The campaigns are won by a hero who can die, at every difficulty, each by another kind of input.
playthrough(play campaign campaign Easy)
playthrough(play campaign_by_controller --input pad campaign Savage)
playthrough(play campaign_on_a_phone --input touch --phone --size 1920x1080 campaign Hard)
# The tour's pictures are held to those kept in tests/pictures, which scripts/bless-pictures writes.
playthrough(play tour tour ${CMAKE_BINARY_DIR}/tour --pictures ${CMAKE_SOURCE_DIR}/tests/pictures/desktop)
playthrough(play tour_on_a_phone --phone --size 1920x1080 tour ${CMAKE_BINARY_DIR}/tour-on-a-phone --pictures
            ${CMAKE_SOURCE_DIR}/tests/pictures/phone)
# Each frame, painted in part, whole or not at all, is held against the frame that the scene makes, painted whole with
# nothing left out, in every way a display may take frames.
# Drawn every frame, the tour's pictures are sharper here and there than those above, which draw only the frame shot.
# Each compared run is cut into parts, so that they take their turns beside each other and each is done well within its
# time on a loaded machine. Their cost is in the pixels painted twice a frame, so they are played on screens smaller
# than those above, of other shapes: 4:3 at 600 lines for the desktop and 612 lines for the phone, whose layout is the
# same in fewer pixels, and which is wide enough for the sharp map and curtains that the desktop's small screen goes
# without; the scale of neither is a whole number, so the parts painted again are rounded out to whole pixels. Told their cost, ctest starts them first and lets the short runs fill in around them.
foreach(part 1 2 3 4 5 6 7)
  playthrough(play tour_compared_${part} --compare-frames --size 800x600 tour ${CMAKE_BINARY_DIR}/tour-compared-${part}
              --part ${part}/7)
  playthrough(play tour_compared_on_a_phone_${part} --compare-frames --phone --size 1088x612 tour
              ${CMAKE_BINARY_DIR}/tour-compared-on-a-phone-${part} --part ${part}/7)
  set_tests_properties(play.tour_compared_${part} play.tour_compared_on_a_phone_${part} PROPERTIES TIMEOUT 1800 COST 300)
endforeach()
foreach(seed 1 2)
  playthrough(play compared_frames_${seed} --seed ${seed} --compare-frames --size 800x600 --input keys monkey 2000)
  playthrough(play compared_frames_on_a_phone_${seed} --seed ${seed} --compare-frames --input touch --phone --size
              1088x612 monkey 2000)
  set_tests_properties(play.compared_frames_${seed} play.compared_frames_on_a_phone_${seed} PROPERTIES TIMEOUT 1800
                                                                                                   COST 200)
endforeach()
playthrough(play resized_in_place --compare-frames script tests/playtest/resized-in-place.script)
# A controller's slips on the questions and the shop answer nothing and buy nothing; a deliberate press still answers.
playthrough(play slips_by_controller --input pad script tests/playtest/slips-by-controller.script)
foreach(input touch keys pad)
  playthrough(play monkey_${input} --input ${input} monkey 100000)
endforeach()

# Every dungeon once. Each commit shifts which class and difficulty it is played with, so all are covered in time.
# These runs are about reaching every level, boss and results screen of each dungeon with each class, so the hero
# takes no damage: one mortal run of a late dungeon by a class that has just joined is lost as often as it is won.
# Winning is shown by the campaigns above, which play every dungeon with mortal heroes.
execute_process(COMMAND git rev-list --count HEAD WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                OUTPUT_VARIABLE turn OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(classes Farmer Warrior Archer Thief Wizard Vampire)
set(difficulties Easy Hard Savage)
foreach(dungeon Woods1 Woods2 Woods3 Swamp1 Swamp2 Swamp3 Hills1 Hills2 Hills3 Ice1)
  math(EXPR turn "(${turn} + 1) % 18")
  math(EXPR class_index "${turn} % 6")
  math(EXPR difficulty_index "${turn} / 6")
  list(GET classes ${class_index} class)
  list(GET difficulties ${difficulty_index} difficulty)
  playthrough(play ${dungeon}_${difficulty}_${class} --unhurt dungeon ${dungeon}_${difficulty} ${class})
endforeach()

add_test(NAME play.real_window COMMAND xvfb-run --auto-servernum --server-args "-screen 0 1400x900x24"
                                       ${CMAKE_SOURCE_DIR}/tests/real-window.sh $<TARGET_FILE:quillon>)
set_tests_properties(play.real_window PROPERTIES LABELS play TIMEOUT 300)
