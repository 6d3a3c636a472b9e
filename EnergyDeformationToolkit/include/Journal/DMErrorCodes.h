#ifndef DMErrorCodes_h
#define DMErrorCodes_h

// Codes a DM_ function stores in rtn_err (0 is success). -1 to -18 are caught faults; -24 (out of
// memory) is reported through DM_sys_error and never stored, except by DM_journal_on and load creation.
const char* DM_error_meaning(int code);

#endif
