# Writes the page OUTPUT from PAGE with the size of PROGRAM in it, in bytes, where it reads
# @ZARVO_WASM_BYTES@; the page is written only when that changes it.
#   cmake -DPAGE=... -DPROGRAM=... -DOUTPUT=... -P SizedPage.cmake
file(SIZE ${PROGRAM} ZARVO_WASM_BYTES)
file(READ ${PAGE} page)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${page}" @ONLY)
