#ifndef ActiveDocEnv_h
#define ActiveDocEnv_h

// Non-zero when linked documents are found by a document environment of the session's own, whose
// search does not follow the user's choice of search-order activity. 0 unless set.
extern int ActiveDocEnv;

#endif
