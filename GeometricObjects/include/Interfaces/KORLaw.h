#ifndef KORLaw_h
#define KORLaw_h

#include "KORInterfaceMacros.h"
#include "KORTOVLinkType.h"
#include "KORTOVMode.h"

class KORCloneManager;
class KORGeoFactory;
class KORITOVObject;
class KORListPtrKORGeometry;
class KORListPtrKORITOVObject;
class KORListPtrKORTOVAttribute;
class KORListValKORString;
class KORMathFunctionX;
class KORRawCollint;
class KORTOVAttrId;
class KORTOVAttribute;

extern const IID IID_KORLaw;

// A scalar law of one parameter over a definition interval, made of arcs, with constraint parameters.
// Its meta-class stands on KORBaseUnknown, yet a law is a modeler object: its table begins with the
// operations of KORITOVObject, in the same order, and it counts like one.
class KORLaw : public KORBaseUnknown
{
  KORDeclareInterface(KORLaw)

public:
  // Interface objects count with the implementation they serve.
  ULONG AddRef() override;
  ULONG Release() override;
  KORBaseUnknown* GetImpl(int iFlag = 0) const override;
  int IsNull() const override;

  virtual void Completed(unsigned char iCheck, const char* const iText) = 0;
  virtual short IsModifiable() const = 0;
  virtual unsigned long GetUseCount() const = 0;
  virtual unsigned long GetPersistentTag() const = 0;
  virtual KORGeoFactory* GetContainer() const = 0;
  virtual void SetMode(KORTOVMode iMode) = 0;
  virtual long IsExplicit() const = 0;
  virtual int IsATypeOf(unsigned int iTypeCode) const = 0;
  virtual void GetLinks(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                        KORListValKORString* oNames) const = 0;
  virtual int Check() = 0;
  virtual int PutAttribute(int iKey, void* iBuffer, int iLength, int iKeepExisting) = 0;
  virtual long PutAttribute(KORTOVAttribute* iAttribute) = 0;
  virtual const void* GetAttribute(int iKey, int& oLength) const = 0;
  virtual KORTOVAttribute* GetAttribute(const KORTOVAttrId* iId) const = 0;
  virtual long ReleaseAttribute(KORTOVAttribute* iAttribute) = 0;
  virtual void GetListAttribute(KORListPtrKORTOVAttribute& oAttributes, const KORTOVAttrId* iId) const = 0;
  virtual void GetNextAttribute(KORTOVAttribute* iCurrent, KORTOVAttribute*& oNext) const = 0;
  virtual KORITOVObject* Clone(KORCloneManager& iManager) const = 0;
  virtual void GetAllLinks(KORListPtrKORGeometry& oLinks) const = 0;
  virtual void SetExplicit() = 0;
  virtual int DeleteAttribute(int iKey) = 0;
  virtual void DeleteAllAttribute() = 0;

  virtual void GetDefinitionInterval(double& oStart, double& oEnd) const = 0;
  virtual void ScaleDefinitionInterval(double iStart, double iEnd) = 0;
  virtual void GetExtremums(double& oMin, double& oMax) const = 0;
  virtual long GetNumberOfConstraintParameters() const = 0;
  virtual double GetOneConstraintParameter(long iIndex) const = 0;
  // A new array, owned by the caller.
  virtual double* GetConstraintParameters(long& oCount) const = 0;
  virtual long LocateArc(double iParameter) const = 0;
  virtual long LocateConstraint(double iParameter) const = 0;
  // iOrderMask: bit 0 the value, bits 1 to 3 the first to third derivatives.
  virtual void Eval(long iArc, const double* iParameters, long iCount, long iOrderMask, double* oValues,
                    double* oFirstDerivatives, double* oSecondDerivatives, double* oThirdDerivatives) const = 0;
  virtual double Eval(long iArc, double iParameter) const = 0;
  virtual void Eval(const double* iParameters, long iCount, long iOrderMask, double* oValues,
                    double* oFirstDerivatives, double* oSecondDerivatives, double* oThirdDerivatives) const = 0;
  virtual double Eval(double iParameter) const = 0;
  virtual double EvalFirstDeriv(long iArc, double iParameter) const = 0;
  virtual double EvalFirstDeriv(double iParameter) const = 0;
  virtual double EvalSecondDeriv(long iArc, double iParameter) const = 0;
  virtual double EvalSecondDeriv(double iParameter) const = 0;
  virtual double EvalThirdDeriv(long iArc, double iParameter) const = 0;
  virtual double EvalThirdDeriv(double iParameter) const = 0;
  virtual void OpenEquation() = 0;
  virtual void CloseEquation() = 0;
  virtual void GetEquation(long iArc, const KORMathFunctionX*& oFunction) const = 0;
  virtual void GetGlobalEquation(const KORMathFunctionX*& oFunction) const = 0;
  virtual unsigned char IsPeriodic() const = 0;
  virtual void SetPeriodic(long iPeriodic) = 0;
  virtual long GetGlobalContinuity() const = 0;
  virtual long GetConstraintContinuity(long iIndex) const = 0;
  virtual KORLaw* Duplicate(KORGeoFactory* iFactory) const = 0;
  virtual void ApplyScaling(double iScaling) = 0;
  virtual double GetScalingValue() const = 0;
};

KORDeclareHandler(KORLaw, KORBaseUnknown);

#endif
