#include "KORCSGBinaryOperation.h"

#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"

KORImplementClass(KORCSGBinaryOperation, DataExtension, KORCSGExpression, FromSolidOlvtoPart)

KORCSGBinaryOperation::KORCSGBinaryOperation(KORCSGSolid* iSolid) { SetSolidOlv(iSolid); }

KORCSGBinaryOperation::~KORCSGBinaryOperation()
{
  // The solid owns the operands.
  _left = nullptr;
  _right = nullptr;
}

int KORCSGBinaryOperation::GetOperatorCode() const
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGBinaryOperation::GetOperatorCode = %d\n", _operatorCode);
  return _operatorCode;
}

KORListValKORBaseUnknown_var* KORCSGBinaryOperation::GetChildren()
{
  if (!_left && !_right)
    return nullptr;
  auto* list = new KORListValKORBaseUnknown_var;
  if (_left)
    list->Append(KORBaseUnknown_var(_left));
  if (_right)
    list->Append(KORBaseUnknown_var(_right));
  return list;
}

int KORCSGBinaryOperation::Migre(int iPolarity)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGBinaryOperation::Migre Polarite : %d\n", iPolarity);
  return 0;
}

KORCSGStatusTypeEnum KORCSGBinaryOperation::Check(int) { KORCSGRaiseImpossible(); }

int KORCSGBinaryOperation::IsADatum() { return _left ? _left->IsADatum() : 0; }

KORCSGExpression* KORCSGBinaryOperation::FindByAddress(int iAddress)
{
  KORCSGExpression* found = _left ? _left->FindByAddress(iAddress) : nullptr;
  if (!found && _right)
    found = _right->FindByAddress(iAddress);
  return found;
}

int KORCSGBinaryOperation::Contains(KORCSGExpression* iNode)
{
  if (iNode == this)
    return 1;
  return (_left && _left->Contains(iNode)) || (_right && _right->Contains(iNode)) ? 1 : 0;
}

KORCSGExpression* KORCSGBinaryOperation::FindCommonExpression(KORCSGExpression*, KORCSGExpression*)
{
  KORCSGRaiseImpossible();
}

KORRawCollint KORCSGBinaryOperation::GetListFC()
{
  if (!IsListFCSave())
  {
    KORRawCollint list = _left ? _left->GetListFC() : KORRawCollint();
    if (_right)
    {
      const KORRawCollint right = _right->GetListFC();
      for (int i = 1; i <= right.Size(); ++i)
        list.Append(right[i]);
    }
    PutListFC(list);
  }
  return GetListFCSave();
}

KORISpecObject_var KORCSGBinaryOperation::CreateSubstractOperation(KORISpecObject_var, KORISpecObject_var)
{
  KORCSGRaiseImpossible();
}

KORISpecObject_var KORCSGBinaryOperation::CreateIntersectOperation(KORISpecObject_var, KORISpecObject_var)
{
  KORCSGRaiseImpossible();
}

KORISpecObject_var KORCSGBinaryOperation::CreateAssemblyOperation(KORISpecObject_var, KORISpecObject_var)
{
  KORCSGRaiseImpossible();
}

KORISpecObject_var KORCSGBinaryOperation::CreateTool() { KORCSGRaiseImpossible(); }
