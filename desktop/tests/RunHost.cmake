# Runs the aerilo binary the way a build machine would: headless, with no
# display. Called by ctest with -DAERILO=<binary> -DWORK=<scratch folder>
# -DCASE=<screenshot|replay|stage|seed|nodraw|frametimes|refusals|savefailed>; frametimes also
# takes -DREPLAY=<a replay that clears stage 1>.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# aerilo <args...> in WORK; sets code, out and err. AERILO_LAUNCHER, when
# set, is a command line that runs the rest.
function(run_aerilo)
    execute_process(
        COMMAND ${AERILO_LAUNCHER} ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
            "${AERILO}" ${ARGN} --data-dir "${WORK}/data"
        WORKING_DIRECTORY "${WORK}"
        RESULT_VARIABLE result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
    set(code "${result}" PARENT_SCOPE)
    set(out "${stdout}" PARENT_SCOPE)
    set(err "${stderr}" PARENT_SCOPE)
endfunction()

function(expect_code wanted what)
    if(NOT code STREQUAL "${wanted}")
        message(FATAL_ERROR "${what}: exit code ${code}, wanted ${wanted}\n${out}\n${err}")
    endif()
endfunction()

function(expect_text haystack needle what)
    string(FIND "${haystack}" "${needle}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${what}: '${needle}' not in:\n${haystack}")
    endif()
endfunction()

# A PNG of the given size in pixels: the signature, then the IHDR chunk.
function(expect_png file width height)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "${file} was not written")
    endif()
    file(READ "${file}" head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 24 8 chunk)
    string(SUBSTRING "${head}" 32 8 w)
    string(SUBSTRING "${head}" 40 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452"
            OR NOT w EQUAL ${width} OR NOT h EQUAL ${height})
        message(FATAL_ERROR "${file} is not a ${width}x${height} PNG (starts ${head})")
    endif()
endfunction()

if(CASE STREQUAL "screenshot")
    run_aerilo(--headless --frames 120 --screenshot-at 60:out.png)
    expect_code(0 "a headless run with a screenshot")
    expect_png("${WORK}/out.png" 640 960)
    run_aerilo(--headless --size 320x480 --frames 2 --screenshot-at 2:small.png)
    expect_code(0 "a smaller frame")
    expect_png("${WORK}/small.png" 320 480)
    # Only a picture of its own is replaced: a link to another file, a folder
    # or a pipe in its place is left alone, and the run fails.
    file(WRITE "${WORK}/precious.txt" "not a picture")
    file(CREATE_LINK precious.txt "${WORK}/linked.png" SYMBOLIC)
    file(MAKE_DIRECTORY "${WORK}/folder.png")
    execute_process(COMMAND mkfifo "${WORK}/pipe.png" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
        message(FATAL_ERROR "mkfifo failed: ${made}")
    endif()
    foreach(shot linked folder pipe)
        run_aerilo(--headless --size 320x480 --frames 2 --screenshot-at 2:${shot}.png)
        expect_code(1 "a screenshot onto ${shot}.png")
        expect_text("${err}" "not writing '${shot}.png'" "a screenshot onto ${shot}.png")
    endforeach()
    file(READ "${WORK}/precious.txt" kept)
    if(NOT kept STREQUAL "not a picture" OR NOT IS_SYMLINK "${WORK}/linked.png"
            OR NOT IS_DIRECTORY "${WORK}/folder.png")
        message(FATAL_ERROR "a screenshot replaced what was in its place")
    endif()
    # The recording and the frame times likewise: a link, a folder or a pipe
    # at the name given is refused and stays as it was; a file of their own is
    # replaced.
    file(CREATE_LINK precious.txt "${WORK}/linked.txt" SYMBOLIC)
    file(WRITE "${WORK}/folder.txt/inside.txt" "in the folder")
    execute_process(COMMAND mkfifo "${WORK}/pipe.txt" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
        message(FATAL_ERROR "mkfifo failed: ${made}")
    endif()
    foreach(output --record --frame-times)
        foreach(name linked folder pipe)
            run_aerilo(--headless --size 320x480 --frames 2 ${output} ${name}.txt)
            expect_code(1 "${output} onto ${name}.txt")
            expect_text("${err}" "not writing '${name}.txt'" "${output} onto ${name}.txt")
            if(EXISTS "${WORK}/${name}.txt.partial")
                message(FATAL_ERROR "${output} onto ${name}.txt left its partial file")
            endif()
        endforeach()
        file(WRITE "${WORK}/earlier.txt" "an earlier file")
        run_aerilo(--headless --size 320x480 --frames 2 ${output} earlier.txt)
        expect_code(0 "${output} onto an earlier file")
        file(READ "${WORK}/earlier.txt" written)
        expect_text("${written}" "# aerilo " "${output} onto an earlier file")
        if(EXISTS "${WORK}/earlier.txt.partial")
            message(FATAL_ERROR "${output} left its partial file")
        endif()
    endforeach()
    file(READ "${WORK}/precious.txt" kept)
    file(READ "${WORK}/folder.txt/inside.txt" inside)
    execute_process(COMMAND test -p "${WORK}/pipe.txt" RESULT_VARIABLE not_a_pipe)
    if(NOT kept STREQUAL "not a picture" OR NOT IS_SYMLINK "${WORK}/linked.txt"
            OR NOT inside STREQUAL "in the folder" OR NOT not_a_pipe EQUAL 0)
        message(FATAL_ERROR "--record or --frame-times replaced what was in its place")
    endif()

elseif(CASE STREQUAL "replay")
    file(WRITE "${WORK}/touch.txt"
        "# a tap and a drag\n10 began 200 300\n20 moved 400 600\n30 ended 400 600\n")
    run_aerilo(--headless --showcase --replay touch.txt --record again.txt
        --screenshot-at 40:first.png)
    expect_code(0 "a replayed run")
    run_aerilo(--headless --showcase --replay again.txt --screenshot-at 40:second.png)
    expect_code(0 "the recording replayed")
    run_aerilo(--headless --showcase --frames 40 --screenshot-at 40:untouched.png)
    expect_code(0 "a run without touches")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files first.png second.png
        WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "the recording did not replay to the same frame")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files first.png untouched.png
        WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE differ)
    if(differ EQUAL 0)
        message(FATAL_ERROR "the replayed touches changed nothing on screen")
    endif()

elseif(CASE STREQUAL "stage")
    # A developer's start in stage 1: the heads-up display over the stage and
    # the tap-to-start overlay; then one tap starts the run.
    run_aerilo(--headless --stage 1 --frames 200 --screenshot-at 150:run.png)
    expect_code(0 "a stage started at once")
    expect_png("${WORK}/run.png" 640 960)
    # The title was never on the screen, so it took no screenshot of it.
    if(EXISTS "${WORK}/data/title_screenshot.png")
        message(FATAL_ERROR "a start in a stage wrote the title's screenshot")
    endif()
    file(WRITE "${WORK}/tap.txt" "160 began 320 700\n170 ended 320 700\n")
    run_aerilo(--headless --stage 1 --replay tap.txt --frames 260 --screenshot-at 150:waiting.png
        --screenshot-at 260:started.png)
    expect_code(0 "a stage started with a tap")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files run.png waiting.png
        WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "two runs without input drew different frames")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files waiting.png started.png
        WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE differ)
    if(differ EQUAL 0)
        message(FATAL_ERROR "the tap did not start the run")
    endif()

elseif(CASE STREQUAL "seed")
    # The player falls to its death in stage 1 and the screen shakes at
    # random. A small frame keeps the many pictures quick; every third frame
    # from the take-over to well past the death is kept.
    file(WRITE "${WORK}/fall.txt" "10 began 80 144\n14 ended 80 144\n")
    set(frames)
    foreach(frame RANGE 150 600 3)
        list(APPEND frames ${frame})
    endforeach()
    # aerilo with the fall's frames saved as <prefix><frame>.png
    function(run_fall prefix)
        set(shots)
        foreach(frame ${frames})
            list(APPEND shots --screenshot-at ${frame}:${prefix}${frame}.png)
        endforeach()
        run_aerilo(--headless --size 160x240 --stage 1 --frames 600 ${shots} ${ARGN})
        set(code "${code}" PARENT_SCOPE)
        set(out "${out}" PARENT_SCOPE)
        set(err "${err}" PARENT_SCOPE)
    endfunction()
    # How many of the frames of two runs differ; sets differing.
    function(count_differing first second)
        set(count 0)
        foreach(frame ${frames})
            execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first}${frame}.png
                ${second}${frame}.png WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE differ)
            if(NOT differ EQUAL 0)
                math(EXPR count "${count} + 1")
            endif()
        endforeach()
        set(differing ${count} PARENT_SCOPE)
    endfunction()

    # A run with no seed given takes a fresh one and records it.
    run_fall(first_ --replay fall.txt --record again.txt)
    expect_code(0 "a recorded fall")
    file(STRINGS "${WORK}/again.txt" seed_lines REGEX "^seed [0-9]+$")
    list(LENGTH seed_lines seed_count)
    if(NOT seed_count EQUAL 1)
        message(FATAL_ERROR "the recording holds ${seed_count} seed lines:\n${seed_lines}")
    endif()
    run_fall(again_ --replay again.txt)
    expect_code(0 "the recording replayed")
    count_differing(first_ again_)
    if(NOT differing EQUAL 0)
        message(FATAL_ERROR "the recording replayed to ${differing} different frames")
    endif()
    # Another seed shakes the screen another way: the seed is what kept the
    # frames the same.
    string(REGEX REPLACE "^seed " "" recorded "${seed_lines}")
    math(EXPR other "(${recorded} + 1) % 4294967296")
    run_fall(other_ --replay again.txt --seed ${other})
    expect_code(0 "the recording with another seed")
    count_differing(first_ other_)
    if(differing EQUAL 0)
        message(FATAL_ERROR "another seed changed no frame: the death's shake is not random")
    endif()
elseif(CASE STREQUAL "nodraw")
    # Stepping without drawing changes nothing but the drawing: the frames
    # saved show the same pixels, and the frame times are logged for each.
    file(WRITE "${WORK}/tap.txt" "160 began 320 700\n170 ended 320 700\n")
    run_aerilo(--headless --seed 7 --stage 1 --replay tap.txt --frames 400 --screenshot-at 100:drawn.png
        --screenshot-at 400:drawn-late.png)
    expect_code(0 "a drawn run")
    run_aerilo(--headless --no-draw --seed 7 --stage 1 --replay tap.txt --frames 400
        --screenshot-at 100:bare.png --screenshot-at 400:bare-late.png --frame-times times.txt)
    expect_code(0 "a run drawing only its screenshots")
    foreach(pair "drawn.png;bare.png" "drawn-late.png;bare-late.png")
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${pair}
            WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE differ)
        if(NOT differ EQUAL 0)
            message(FATAL_ERROR "--no-draw saved another picture than the drawn run: ${pair}")
        endif()
    endforeach()
    file(STRINGS "${WORK}/times.txt" times REGEX "^[0-9]+ [0-9.]+$")
    list(LENGTH times logged)
    if(NOT logged EQUAL 400)
        message(FATAL_ERROR "--frame-times logged ${logged} frames of 400")
    endif()
    run_aerilo(--no-draw --frames 5)
    expect_code(2 "--no-draw in a window")
    expect_text("${err}" "--no-draw needs --headless" "--no-draw in a window")

elseif(CASE STREQUAL "frametimes")
    # The whole of stage 1 through the result screen, every frame drawn in the
    # software renderer, as a player would see it: the slowest frame is
    # reported, never judged, since the machine's load decides it.
    file(STRINGS "${REPLAY}" touches REGEX "^[0-9]+ ")
    list(GET touches -1 last)
    string(REGEX MATCH "^[0-9]+" last "${last}")
    math(EXPR frames "${last} + 600")
    run_aerilo(--headless --stage 1 --replay "${REPLAY}" --frames ${frames}
        --frame-times times.txt)
    expect_code(0 "a drawn run of stage 1")
    if(NOT EXISTS "${WORK}/data/clear_screenshot.png")
        message(FATAL_ERROR "the replay did not clear stage 1")
    endif()
    file(STRINGS "${WORK}/times.txt" times REGEX "^[0-9]+ [0-9.]+$")
    list(LENGTH times logged)
    if(NOT logged EQUAL frames)
        message(FATAL_ERROR "--frame-times logged ${logged} frames of ${frames}")
    endif()
    # Frame 1 is the launch's.
    list(REMOVE_AT times 0)
    set(slowest 0)
    set(slowest_frame 0)
    set(over 0)
    foreach(line IN LISTS times)
        string(REPLACE " " ";" pair "${line}")
        list(GET pair 0 frame)
        list(GET pair 1 ms)
        if(ms GREATER slowest)
            set(slowest ${ms})
            set(slowest_frame ${frame})
        endif()
        if(ms GREATER 8)
            math(EXPR over "${over} + 1")
        endif()
    endforeach()
    message(STATUS "stage 1 drawn, ${frames} frames: the slowest after the launch took "
        "${slowest} ms (frame ${slowest_frame}); ${over} frames over 8 ms")

elseif(CASE STREQUAL "refusals")
    run_aerilo(--help)
    expect_code(0 "--help")
    foreach(option --size --headless --frames --replay --record --seed --screenshot-at
            --resources --data-dir --help "Exit status" "3 the run's last save failed")
        expect_text("${out}" "${option}" "--help")
    endforeach()
    run_aerilo(--headless --frames 5 --bogus)
    expect_code(2 "an unknown option")
    expect_text("${err}" "unknown option '--bogus'" "an unknown option")
    run_aerilo(--headless --frames 5 --size 640)
    expect_code(2 "a bad size")
    expect_text("${err}" "--size" "a bad size")
    run_aerilo(--headless --frames 5 --seed -1)
    expect_code(2 "a bad seed")
    expect_text("${err}" "--seed wants a whole number" "a bad seed")
    # The game has five stages; nine is the most a map name can number.
    run_aerilo(--headless --frames 5 --stage 9)
    expect_code(2 "a stage without maps")
    expect_text("${err}" "--stage 9: stage 9 has no maps in" "a stage without maps")
    file(MAKE_DIRECTORY "${WORK}/not-the-game")
    run_aerilo(--headless --frames 5 --resources not-the-game)
    expect_code(2 "a folder without the game's resources")
    expect_text("${err}" "not-the-game/' does not hold the game's resources"
        "a folder without the game's resources")
    run_aerilo(--headless --frames 5 --resources no-such-folder)
    expect_code(2 "a missing resources folder")
    expect_text("${err}" "--resources 'no-such-folder' is not a folder"
        "a missing resources folder")
    # Names the system cannot look up are refused like any bad folder.
    file(CREATE_LINK loop "${WORK}/loop" SYMBOLIC)
    string(REPEAT "r" 300 long)
    foreach(folder loop ${long})
        run_aerilo(--headless --frames 5 --resources ${folder})
        expect_code(2 "an unusable resources folder")
        expect_text("${err}" "--resources '${folder}' cannot be used: "
            "an unusable resources folder")
    endforeach()
    # Asked for a window where there is no display: said so, not run unseen.
    run_aerilo(--frames 5)
    expect_code(1 "a window without a display")
    expect_text("${err}" "no display to show a window on" "a window without a display")
    expect_text("${err}" "--headless" "a window without a display")
    file(WRITE "${WORK}/bad.txt" "1 began 10 10\n2 pressed 10 10\n")
    run_aerilo(--headless --replay bad.txt)
    expect_code(2 "a malformed replay")
    expect_text("${err}" "bad.txt:2:" "a malformed replay")
    file(WRITE "${WORK}/late-seed.txt" "1 began 10 10\nseed 5\n")
    run_aerilo(--headless --replay late-seed.txt)
    expect_code(2 "a seed after the touches")
    expect_text("${err}" "late-seed.txt:2: the seed line comes after the first touch"
        "a seed after the touches")
elseif(CASE STREQUAL "savefailed")
    # A fall to the death in stage 1, which the game saves; the game plays on
    # past a failed save, and the exit status tells of it.
    file(WRITE "${WORK}/fall.txt" "10 began 80 144\n14 ended 80 144\n")
    set(fall --headless --no-draw --size 160x240 --stage 1 --replay fall.txt --frames 600)
    run_aerilo(${fall})
    expect_code(0 "a fall that is saved")
    set(store "${WORK}/data/UserDefault.xml")
    file(SHA256 "${store}" saved)
    # A folder at the store's temporary name stops the save even for root.
    file(MAKE_DIRECTORY "${store}.tmp")
    run_aerilo(${fall})
    expect_code(3 "a run whose save failed")
    expect_text("${err}" "the last save of the run failed" "a run whose save failed")
    file(REMOVE_RECURSE "${store}.tmp")
    # A file-size limit fails the save as a full disk would, rather than
    # ending the process.
    set(AERILO_LAUNCHER sh -c "ulimit -f 0 && exec \"$@\"" sh)
    run_aerilo(${fall})
    unset(AERILO_LAUNCHER)
    expect_code(3 "a run over the file-size limit")
    expect_text("${err}" "File too large" "a run over the file-size limit")
    file(SHA256 "${store}" kept)
    if(NOT kept STREQUAL saved)
        message(FATAL_ERROR "a failed save changed the saved file")
    endif()
else()
    message(FATAL_ERROR "unknown CASE '${CASE}'")
endif()
