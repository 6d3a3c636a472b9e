#include "DM_call_frame.h"

#include "DMErrorFrame.h"

void DM_call_frame::Open()
{
  DM_error_begin();
  _savedMark = dm_error_mark;
  dm_error_mark.active = 1;
  _open = true;
  _rtnErr = 0;
}

void DM_call_frame::Close()
{
  if (!_open)
    return;
  dm_error_mark = _savedMark;
  DM_error_end();
  _open = false;
}

DM_call_frame::~DM_call_frame()
{
  Close();
  if (!_finished && (_isEntry || _wasEntry))
    dm_journal_inside = 0;
}
