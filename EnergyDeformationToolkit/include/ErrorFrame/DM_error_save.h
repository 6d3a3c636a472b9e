#ifndef DM_error_save_h
#define DM_error_save_h

// The error mark: a flag word, then sixteen words of caller state that frames carry and restore but
// never read. A frame that handles its own errors sets `active` to 1.
class DM_error_save
{
public:
  DM_error_save() : active(0) {}
  DM_error_save(const DM_error_save&) = default;
  DM_error_save& operator=(const DM_error_save&) = default;

  int active;
  int context[16] = {};
};

// The process-wide mark; its flag is 0 when the library is loaded.
extern DM_error_save dm_error_mark;

#endif
