#include "KORDialogAddConstraint.h"

#include "KORDialogEditor.h"

KORDialogAddConstraint::KORDialogAddConstraint(KORDialogEditor* iFrame) : KORDlgDialog(iFrame, "AddConstraint", 0x44000)
{
}
