#ifndef KORReportSelect_h
#define KORReportSelect_h

#include "KORBaseUnknown_var.h"
#include "KORBrpLists.h"
#include "KORIContainer.h"
#include "KORINamingContext.h"
#include "KORISpecObject.h"
#include "KORListPtrKORString.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORRawCollint.h"
#include "KORReportPartition.h"
#include "KORString.h"
#include "_SEQUENCE_octet.h"

class KORBrpGraph;
class KORBrpScope;
class KORNamingReference;

// A selected face, edge or vertex of a named body (or a connected set of them), recorded through the
// labels of the naming graph so that it can be stored and found again after later operations. Also the
// factory that builds the right class back from every stored form or from a picked cell.
// Results that are pointers are new objects for the caller, but GetTopoElts.
class KORReportSelect
{
public:
  enum ConnexityType
  {
    NoConnex = 0,
    Connex = 1,
    Unknown = 2
  };

  // Selections own their cells and labels: they are not copied.
  KORReportSelect(const KORReportSelect&) = delete;
  KORReportSelect& operator=(const KORReportSelect&) = delete;
  virtual ~KORReportSelect();

  virtual const char* IsA() const = 0;
  virtual const KORListValKORBaseUnknown_var* GetTopoElts() const { return _topoElts; }
  virtual KORRawCollint* GetOrientations(KORBrpScope* iScope);
  virtual KORListValKORBaseUnknown_var* GetBrep(KORBrpScope* iScope, KORBrpGraph* iGraph);
  virtual KORString* GetExtendedLabel() const = 0;
  virtual _SEQUENCE_octet* GetExtendedLabelSequence() const = 0;
  virtual KORNamingReference* GetNamingReference(KORINamingContext_var iContext) const = 0;
  virtual KORISpecObject_var CreateSpecObject(KORIContainer_var& ioContainer) = 0;
  virtual ConnexityType GetConnexity() { return _connexity; }
  virtual void PutConnexity(ConnexityType iConnexity) { _connexity = iConnexity; }
  virtual KORListValKORBaseUnknown_var* GetRsurBrep(KORBrpScope* iScope, KORRawCollint*& oCounts) = 0;
  virtual KORListPtrKORBrpObject* GetRsurNodes(KORBrpScope* iScope, KORRawCollint*& oSizes);
  virtual KORListPtrKORString* GetSupportLabel() const = 0;
  virtual KORListPtrKORString* GetLimitsLabels() const = 0;
  virtual KORListPtrKORString* GetLimit1Labels() const = 0;
  virtual KORListPtrKORString* GetLimit2Labels() const = 0;
  virtual KORReportPartition::FlagType GetFlag() = 0;
  virtual int IsEqual(const KORReportSelect* iOther) const = 0;
  virtual KORRawCollint GetNecessarySpec();
  virtual int IsImpactedBy(int iSpecId) const;
  virtual void Dump() const = 0;
  virtual void DumpLabel() const = 0;
  virtual void DumpTopo() const;
  virtual void DumpConnexity() const;

  // Factories: a new selection for the caller.
  static KORReportSelect* GetSelect(KORBrpScope* iScope, KORBaseUnknown_var iCell, int iKind);
  static KORReportSelect* GetSelect(KORString* iLabel);
  static KORReportSelect* GetSelect(_SEQUENCE_octet* iLabel);
  static KORReportSelect* GetSelect(const KORNamingReference* iReference, KORINamingContext_var iContext);
  static KORReportSelect* GetSelect(KORISpecObject_var iFeature);

  // The type letter of an extended label; 0 when the label is too short to have one.
  static char ExtendedLabelType(const KORString* iLabel);
  static char ExtendedLabelType(const _SEQUENCE_octet* iLabel);

  // Deletes a list of strings together with its strings.
  static void DeleteStrings(KORListPtrKORString* ioList);

protected:
  KORReportSelect() = default;

  virtual void ExtractConnexComp(KORBrpScope* iScope, KORBrpGraph* iGraph) = 0;
  virtual KORISpecObject_var CreateBrpStartUp(KORIContainer_var& ioContainer) = 0;

  // Readers of the text form; positions are character indices.
  static void InitPosition(int& oPos);
  static void TypePosition(int& oPos, const KORString* iLabel);
  static void FirstLabelPosition(int& oPos, const KORString* iLabel);
  static int IntegerLength(int& ioPos, const KORString* iLabel);
  static int ReadInteger(int iPos, const KORString* iLabel);
  static int NextInteger(int& ioPos, const KORString* iLabel);
  static KORString* ReadSubLabel(int iPos, const KORString* iLabel);
  static int NextLabel(int& ioPos, const KORString* iLabel);
  static KORString ConvertToString(int iValue);
  // Writers of the text form: the header "1.<type>." and a sub-label field.
  static KORString StartExtendedLabel(char iType);
  static void AppendSubLabel(KORString& ioLabel, const KORString& iSubLabel);

  // Readers and writers of the octet form. The readers stay within [ioPos, iEnd) and raise the input
  // error for a field that does not fit there (a count below 0 or past iEnd included).
  static long ReadOctetInteger(const _SEQUENCE_octet& iLabel, unsigned long& ioPos, unsigned long iEnd);
  static _SEQUENCE_octet ReadOctetSubLabel(const _SEQUENCE_octet& iLabel, unsigned long& ioPos, unsigned long iEnd);
  static _SEQUENCE_octet* StartExtendedLabelSequence(char iType);
  static void AppendOctetInteger(_SEQUENCE_octet& ioLabel, long iValue);
  static void AppendOctetSubLabel(_SEQUENCE_octet& ioLabel, const _SEQUENCE_octet& iSubLabel);
  // The first body position of the octet form.
  static constexpr unsigned long OctetBodyPosition = 6;

  // Replaces the held cells (takes the list over).
  void PutTopoElts(KORListValKORBaseUnknown_var* iElements);
  void DeleteTopoElts() { PutTopoElts(nullptr); }

private:
  KORListValKORBaseUnknown_var* _topoElts = nullptr;
  ConnexityType _connexity = Unknown;
};

#endif
