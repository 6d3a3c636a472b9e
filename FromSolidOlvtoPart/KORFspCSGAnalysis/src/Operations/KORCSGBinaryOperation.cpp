#include "KORCSGBinaryOperation.h"

#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORIMechanicalRootFactory.h"
#include "KORIMeshGraphicProperties.h"
#include "KORIPrtBooleanFactory.h"
#include "KORIPrtManagement.h"

#include <new>

KORImplementClass(KORCSGBinaryOperation, DataExtension, KORCSGExpression, FromSolidOlvtoPart)

namespace
{
using KORCSGBooleanCreation = KORISpecObject* (KORIPrtBooleanFactory::*)(KORISpecObject*, KORISpecObject*);

// A feature made by a factory, held: the creation's reference is the handle's.
KORISpecObject_var KORCSGHeld(KORISpecObject* iMade)
{
  KORISpecObject_var held(iMade);
  if (iMade)
    iMade->Release();
  return held;
}

void KORCSGTraceFeature(const char* iText, const KORISpecObject_var& iFeature)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("%s%s\n", iText, iFeature != nullptr ? iFeature->GetName().ConvertToChar() : "");
}

// The boolean feature combining the body that holds the right feature into the left feature's body;
// null when the right feature lies in no body.
KORISpecObject_var KORCSGCreateBoolean(KORCSGSolid* iSolid, const char* iOperation, KORCSGBooleanCreation iCreate,
                                       const KORISpecObject_var& iLeft, const KORISpecObject_var& iRight)
{
  const KORIPrtContainer_var container = iSolid->GetPrtContainer();
  if (container == nullptr)
    KORCSGRaiseImpossible();
  KORISpecObject_var father(iRight != nullptr ? container->GetFather(iRight) : nullptr);
  KORCSGTraceFeature("   father of Right = ", father);
  if (father == nullptr)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" <--- KORCSGBinaryOperation::%s Tempo == NULL\n", iOperation);
    return KORISpecObject_var();
  }
  KORIPrtBooleanFactory_var factory(static_cast<KORBaseUnknown*>(container.GetPointer()));
  if (factory == nullptr)
    KORCSGRaiseImpossible();
  // The boolean belongs to the left feature's body, never to the body it combines.
  KORISpecObject* leftBody = iLeft != nullptr ? container->GetFather(iLeft) : nullptr;
  KORIPrtManagement_var management(static_cast<KORBaseUnknown*>(container.GetPointer()));
  if (leftBody != nullptr && management != nullptr)
    management->SetCurrentTool(leftBody);
  return KORCSGHeld((factory.operator->()->*iCreate)(iLeft, father));
}
} // namespace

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
  auto* list = new (std::nothrow) KORListValKORBaseUnknown_var;
  if (!list)
    KORCSGRaiseImpossible();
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

KORCSGStatusTypeEnum KORCSGBinaryOperation::Check(int iMode)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGBinaryOperation::Check sur %s\n", GetId().ConvertToChar());
  try
  {
    (void)GetSolid();
  }
  catch (const KORError&)
  {
    return 2;
  }
  const KORCSGStatusTypeEnum left = _left ? CheckOperand(*_left, iMode) : 0;
  const KORCSGStatusTypeEnum right = _right ? CheckOperand(*_right, iMode) : 0;
  const KORCSGStatusTypeEnum status = left != 0 || right != 0 ? 1 : 0;
  SetStatus(status, KORUnicodeString(""));
  if (CSGTraceOn)
    CSGTrace.TraPrint("<---- KORCSGBinaryOperation::Check Etat=%d\n", status);
  return status;
}

int KORCSGBinaryOperation::IsADatum() { return DatumAnswer(*this); }

KORCSGExpression* KORCSGBinaryOperation::FindByAddress(int iAddress) { return FindInSubTree(*this, iAddress); }

int KORCSGBinaryOperation::Contains(KORCSGExpression* iNode) { return SubTreeContains(*this, iNode); }

KORCSGExpression* KORCSGBinaryOperation::FindCommonExpression(KORCSGExpression* iA, KORCSGExpression* iB)
{
  return FindCommonInSubTree(*this, iA, iB);
}

KORCSGExpression* KORCSGBinaryOperation::CommonHere(KORCSGExpression* iA, KORCSGExpression* iB,
                                                    std::vector<KORCSGExpression*>& oOperands)
{
  oOperands.clear();
  if (KORCSGExpression* including = Inclusion(iA, iB))
    return including;
  if (_left && _right &&
      ((_left->Contains(iA) && _right->Contains(iB)) || (_left->Contains(iB) && _right->Contains(iA))))
    return this;
  AppendOperands(oOperands);
  return nullptr;
}

KORRawCollint KORCSGBinaryOperation::GetListFC()
{
  if (!IsListFCSave())
  {
    SaveListsBelow();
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

void KORCSGBinaryOperation::AppendOperands(std::vector<KORCSGExpression*>& ioOperands) const
{
  if (_left)
    ioOperands.push_back(_left);
  if (_right)
    ioOperands.push_back(_right);
}

KORCSGExpression* KORCSGBinaryOperation::FirstOfBoth(bool iLeft, int iPolarity, int& oPolarity) const
{
  oPolarity = iPolarity;
  if (!_left || !_right)
    return nullptr;
  return iLeft ? _left : _right;
}

KORISpecObject_var KORCSGBinaryOperation::CreateSubstractOperation(KORISpecObject_var iLeft, KORISpecObject_var iRight)
{
  KORCSGTraceFeature("KORCSGBinaryOperation::CreateSubstractOperation Left =", iLeft);
  KORCSGTraceFeature("KORCSGBinaryOperation::CreateSubstractOperation Right =", iRight);
  return KORCSGCreateBoolean(GetSolid(), "CreateSubstractOperation", &KORIPrtBooleanFactory::CreateRemove, iLeft,
                             iRight);
}

KORISpecObject_var KORCSGBinaryOperation::CreateIntersectOperation(KORISpecObject_var iLeft, KORISpecObject_var iRight)
{
  KORCSGTraceFeature("KORCSGBinaryOperation::CreateIntersectOperation Left =", iLeft);
  KORCSGTraceFeature("KORCSGBinaryOperation::CreateIntersectOperation Right =", iRight);
  return KORCSGCreateBoolean(GetSolid(), "CreateIntersectOperation", &KORIPrtBooleanFactory::CreateIntersect, iLeft,
                             iRight);
}

KORISpecObject_var KORCSGBinaryOperation::CreateAssemblyOperation(KORISpecObject_var iLeft, KORISpecObject_var iRight)
{
  if (iLeft == nullptr || iRight == nullptr)
    KORCSGRaiseImpossible();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----> KORCSGBinaryOperation::CreateAssemblyOperation \n");
  KORCSGTraceFeature("       Operande Left = ", iLeft);
  KORCSGTraceFeature(" Operande Right = ", iRight);
  return KORCSGCreateBoolean(GetSolid(), "CreateAssemblyOperation", &KORIPrtBooleanFactory::CreateAssemble, iLeft,
                             iRight);
}

KORISpecObject_var KORCSGBinaryOperation::CreateTool()
{
  KORCSGSolid* solid = GetSolid();
  const KORIPrtContainer_var container = solid->GetPrtContainer();
  KORIMechanicalRootFactory_var roots(static_cast<KORBaseUnknown*>(container.GetPointer()));
  if (roots == nullptr)
    KORCSGRaiseImpossible();
  const KORISpecObject_var body = KORCSGHeld(roots->CreatePartBody(""));
  if (body == nullptr)
    KORCSGRaiseImpossible();
  KORIMeshGraphicProperties_var graphics(body);
  if (graphics != nullptr)
  {
    int red = 0, green = 0, blue = 0;
    solid->GetSolidColor(red, green, blue);
    graphics->SetColor(red, green, blue);
  }
  // The features made next go into the new body.
  KORIPrtManagement_var management(static_cast<KORBaseUnknown*>(container.GetPointer()));
  if (management == nullptr || management->SetCurrentTool(body) == 0)
    KORCSGRaiseImpossible();
  return body;
}
