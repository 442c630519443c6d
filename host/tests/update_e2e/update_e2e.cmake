# limberly-update-e2e: the program with update settings that point at a test server on 127.0.0.1,
# for the desktop tier's update test (e2e/desktop/update.test.ts). Its signing key, test CA and
# server certificate are made here, at configure time, into the build directory, so nothing
# secret is committed and the shipped program keeps reading no setting at run time. Never
# installed or packaged.

set(LIMBERLY_E2E_UPDATE_PORT 47615 CACHE STRING "Port on 127.0.0.1 of the desktop update test's HTTPS server")

set(update_e2e_dir "${CMAKE_CURRENT_BINARY_DIR}/update-e2e")
file(MAKE_DIRECTORY "${update_e2e_dir}")

find_program(LIMBERLY_MINISIGN minisign REQUIRED)
find_program(LIMBERLY_OPENSSL openssl REQUIRED)

function(update_e2e_run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${update_e2e_dir}" RESULT_VARIABLE failed
                  OUTPUT_QUIET ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "update e2e material: ${ARGN}: ${errors}")
  endif()
endfunction()

# Made once per build directory; a reconfigure keeps them, so built executables stay valid.
if(NOT EXISTS "${update_e2e_dir}/update.pub" OR NOT EXISTS "${update_e2e_dir}/update.key")
  file(REMOVE "${update_e2e_dir}/update.pub" "${update_e2e_dir}/update.key")
  update_e2e_run(${LIMBERLY_MINISIGN} -G -W -p update.pub -s update.key)
endif()
if(NOT EXISTS "${update_e2e_dir}/server.pem")
  file(WRITE "${update_e2e_dir}/server.ext" "subjectAltName=IP:127.0.0.1\n")
  update_e2e_run(${LIMBERLY_OPENSSL} req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes
                 -keyout ca.key -out ca.pem -days 3650 -subj /CN=LimberlyUpdateTestCA)
  update_e2e_run(${LIMBERLY_OPENSSL} req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes
                 -keyout server.key -out server.csr -subj /CN=127.0.0.1)
  update_e2e_run(${LIMBERLY_OPENSSL} x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial
                 -out server.pem -days 3650 -extfile server.ext)
endif()

# The public-key file's Base64, as a release build takes it.
execute_process(COMMAND base64 -w0 "${update_e2e_dir}/update.pub" OUTPUT_VARIABLE update_e2e_key
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot encode ${update_e2e_dir}/update.pub")
endif()

limberly_program(limberly-update-e2e "https://127.0.0.1:${LIMBERLY_E2E_UPDATE_PORT}/downloads/latest.json"
                 "${update_e2e_key}" "${update_e2e_dir}/ca.pem")

# What the test needs to know about the executable it drives.
file(GENERATE OUTPUT "${update_e2e_dir}/settings.json" CONTENT
     "{\"port\": ${LIMBERLY_E2E_UPDATE_PORT}, \"executable\": \"$<TARGET_FILE:limberly-update-e2e>\"}\n")
