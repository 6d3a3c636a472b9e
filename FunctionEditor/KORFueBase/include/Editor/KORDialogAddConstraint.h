#ifndef KORDialogAddConstraint_h
#define KORDialogAddConstraint_h

#include "KORDlgDialog.h"

class KORDialogEditor;

// The dialog of the constraints of a new piece: an empty window for now; nothing reads it.
class KORDialogAddConstraint : public KORDlgDialog
{
public:
  explicit KORDialogAddConstraint(KORDialogEditor* iFrame);
};

#endif
