#ifndef KORCSGSolid_h
#define KORCSGSolid_h

#include "KORBaseUnknown_var.h"
#include "KORCSGSolidStatus.h"
#include "KORClassMacros.h"
#include "KORExtensionAdapter.h"
#include "KORIPrtContainer.h"
#include "KORIPrtFactory.h"
#include "KORIQEFFactory.h"
#include "KORISketchFactory.h"
#include "KORISpecObject.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORListValKORUnicodeString.h"
#include "KORRawCollint.h"
#include "KORStatusOutPut.h"
#include "KORUnicodeString.h"

#include <cstdint>
#include <string>
#include <vector>

class KORCSGExpression;
class KORCSGUnknown;
class KORFormat;
class KORGeoFactory;
class KORIContainer;
class KORIPrtPart_var;
class KORListPtrKORFormat;

// The conversion of one legacy CSG solid: the legacy model and element, the tree of nodes read from
// its history, the target part with its factories, and what the nodes record while they are checked
// and migrated. Made as the extension of a legacy solid element (its late-type subclasses); an
// extension made without an element has no model.
//
// The solid owns every node of its tree: the tree building adopts each node it makes, and releasing
// the tree releases them all (the nodes never free each other).
class KORCSGSolid : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORCSGSolid(KORBaseUnknown* iElementObject = nullptr);
  ~KORCSGSolid() override;
  KORCSGSolid(const KORCSGSolid&) = delete;
  KORCSGSolid& operator=(const KORCSGSolid&) = delete;

  // Served as KORICheckGeometry.
  virtual KORStatusOutPut GetGeometryStatus(const KORFormat* iFormat, KORListValKORUnicodeString& oMessages);
  // Always 2.
  virtual KORStatusOutPut GetGeometryStatus(KORListPtrKORFormat& iFormats, KORFormat* iFormat,
                                            KORUnicodeString& oMessage);
  // A handle on the solid itself.
  virtual KORBaseUnknown_var GetRootGeometry();

  // Served as KORINavigateProcedural; the lists are new, freed by the caller.
  // One string: "null" without element, else the element's identifier or "UnknownElement".
  virtual KORListValKORUnicodeString* GetIdentificators();
  // Null without a root, else a list holding the root.
  virtual KORListValKORBaseUnknown_var* GetChildren();
  // Always the empty string.
  virtual void GetTextStatus(KORUnicodeString& oText);
  // oStatus 1 when the root's status is 1 or more; otherwise both stay as they were.
  virtual void GetStatus(int& oStatus, int& oSecond);

private:
  virtual KORUnicodeString GetId();

public:
  // The legacy elements whose faces make the result form of an element; empty here.
  virtual KORRawCollint CreateListOfFR(int iElement);
  // The datum pasted from those elements; null here.
  virtual KORISpecObject_var CreateDatumFromFR(KORRawCollint iElements, KORIPrtContainer_var iContainer);
  // Served as KORIConvertEntity: the part features of the solid in the target container.
  virtual KORListValKORBaseUnknown_var ConvertEntity(const KORListPtrKORFormat* iFormats,
                                                     const KORIContainer* iContainer);
  // Builds the list of the solid's legacy B-reps; here: no list.
  virtual void BuildListOfBrep();
  // The legacy B-rep elements of the given elements; empty here.
  virtual KORRawCollint GetBrep(KORRawCollint& ioElements, int iForbidden);

  // The migration of the tree: the root's migration code, 0 for failure.
  int Migre();

  // Builds the tree from the legacy history, replacing (and releasing) any earlier one: 1 when a root
  // was built, else 0 with no tree. Every refusal of the history, of a factory or of the legacy model
  // answers 0; the legacy model is not changed.
  int Tree();
  KORCSGExpression* GetRootExpression() const { return _Root; }
  // Releases the tree and the history table.
  void ReleaseTree();
  // Takes a node made for this solid's tree into the solid's ownership (null: nothing).
  void AdoptNode(KORCSGExpression* iNode);
  // Counts the changes of a unary node's operand or address: the address indexes of the unary chains
  // made before a change are stale after it.
  unsigned long GetUnaryLinksVersion() const { return _unaryLinksVersion; }
  void ChangeUnaryLinks() { ++_unaryLinksVersion; }

  // The legacy model (raises "Impossible" without one) and the solid's element.
  int GetModel() const;
  int GetJsol() const { return _Jsol; }
  int IsSmart() const { return _smart; }
  int IsAEld() const { return _isEld; }
  void SetIsAEld(int iValue) { _isEld = iValue; }
  int IsAOlv() const { return _isOlv; }
  void SetIsAOlv(int iValue) { _isOlv = iValue; }
  int IsOpaque() const { return _opaque; }
  void SetOpaque(int iValue) { _opaque = iValue; }
  int GetShowMode() const { return _Show_mode; }
  void GetSolidColor(int& oRed, int& oGreen, int& oBlue) const;
  const KORFormat* GetCurrentFormat() const { return _currentFormat; }
  void SetCurrentFormat(const KORFormat* iFormat) { _currentFormat = iFormat; }
  int GetLhis() const { return _Lhis; }

  // The target part.
  KORIPrtContainer_var GetPrtContainer() const { return _prtContainer; }
  void SetPrtContainer(KORIPrtContainer_var iContainer) { _prtContainer = iContainer; }
  KORIPrtFactory_var GetPrtFactory() const { return _prtFactory; }
  void SetPrtFactory(KORIPrtFactory_var iFactory) { _prtFactory = iFactory; }
  KORIQEFFactory_var GetWF3DFactory() const { return _shapeFactory; }
  void SetWF3DFactory(KORIQEFFactory_var iFactory) { _shapeFactory = iFactory; }
  KORISketchFactory_var GetSketchFactory() const { return _sketchFactory; }
  void SetSketchFactory(KORISketchFactory_var iFactory) { _sketchFactory = iFactory; }
  KORGeoFactory* GetGeoFactory() const { return _geoFactory; }
  void SetGeoFactory(KORGeoFactory* iFactory) { _geoFactory = iFactory; }

  // Status bookkeeping of the check and the migration.
  void AddNotYetImpl(const KORUnicodeString& iText) { _status.AddNotYetImpl(iText); }
  int GetNotYetImplNb() const { return _status.GetNotYetImplNb(); }
  void AddAsResult() { _status.AddAsResult(); }
  int GetAsResultNb() const { return _status.GetAsResultNb(); }
  void ResetCounts() { _status.ResetCounts(); }
  void PutError(const KORUnicodeString& iText) { _status.PutError(iText); }
  const KORUnicodeString& GetError() const { return _status.GetError(); }
  void Increment() { _status.Increment(); }
  void ModifNbPrimOpe(int iDelta) { _status.ModifNbPrimOpe(iDelta); }
  int GetNbPrimOpe() const { return _status.GetNbPrimOpe(); }
  int GetMigratedNb() const { return _status.GetMigratedNb(); }
  // Fraction migrated, 0 to 1; 0 when nothing is counted and nothing migrated yet.
  double GetProgress() const { return _status.GetProgress(); }
  // The progress in percent, for the final traces.
  double GetPercentage() const { return 100.0 * _status.GetProgress(); }
  // Starts a migration: progress and migrated count 0.
  void ResetProgress() { _status.ResetProgress(); }
  int PutNonSupportedCode(int iCode) { return _status.PutNonSupportedCode(iCode); }
  int PutNonSupportedType(int iKind) { return _status.PutNonSupportedType(iKind); }
  int GetNonSupportedCode() const { return _status.GetNonSupportedCode(); }
  int GetNonSupportedType() const { return _status.GetNonSupportedType(); }
  int GetKOType(KORListValKORUnicodeString& ioMessages) { return _status.GetKOType(ioMessages); }
  int GetKOTypeValue() const { return _status.GetKOTypeValue(); }
  void SetSolidMigrationStatus(KOROlvNuvTransactionStatus iStatus) { _status.SetSolidMigrationStatus(iStatus); }
  KOROlvNuvTransactionStatus GetSolidMigrationStatus() const { return _status.GetSolidMigrationStatus(); }
  void SetOlvPrimitiveInError(int iElement) { _status.SetOlvPrimitiveInError(iElement); }
  int GetOlvPrimitiveInError() const { return _status.GetOlvPrimitiveInError(); }

protected:
  // Tree building. The history table as read (code, left, right per entry).
  struct HistoryEntry
  {
    int32_t code = 0;
    int32_t left = 0;
    int32_t right = 0;
  };
  // Reads the history table of the solid (no tree is built); false when the legacy model refuses it.
  bool ReadHistory();
  const std::vector<HistoryEntry>& GetHistory() const { return _history; }
  // The node of history entry iIndex and its sub-tree; null when nothing could be built.
  KORCSGExpression* CreateTree(int iIndex);
  // The operand of a limited-operand entry (code 32) and its limiting element.
  KORCSGExpression* CreateTree(int iIndex, int& oLimit);
  // The reference (-1 - index) of the root entry: the last of the chain of users of the first entry.
  // A chain that comes back to an entry raises "Impossible".
  int FindRoot() const;
  // 1 for a binary operation code, 0 for a unary one; refused codes are recorded (kind 1) and raise.
  int IsABinaryOperation(int iCode);

  // The legacy B-reps of the solid, owned (null: no list). Setting a list releases the former one.
  void SetBrepList(std::vector<KORCSGUnknown*>* iBreps);
  const std::vector<KORCSGUnknown*>* GetBrepList() const { return _brepList; }
  void ReleaseBrepList();

  // Around the migration: the legacy colours of the solid's faces given to the converted faces, the
  // mock-up file of a solid that cannot be converted (1 when written, else 0), and the message that
  // tells the user of it on the part's failure report (by the case of the driver).
  void CreateColoredRsur();
  // The solid's coloured faces (rolling-surface paths) and their legacy colour indexes, from the last
  // of the legacy stack to the first.
  void GetColoredRsur(KORRawCollint& oFaces, KORRawCollint& oColours);
  // The mock-up file written beside the legacy model's file: the model's path without its ".model"
  // extension, followed by a file name made of the solid's and its workspace's identifiers, kept to
  // one component; empty for a model read from no file.
  std::string GetZvrPath();

private:
  int CreateZvrFile(KORIPrtContainer_var iContainer);

protected:
  void SetZVRPanelMessage(int iModel, const KORIPrtPart_var& iPart, const KORISpecObject_var& iFeature, int iElement,
                          int iCase);

private:
  KORCSGExpression* BuildTree(int iIndex, bool iLimitedForm, int& oLimit);
  // The element of parent rank iRank (1..count); anything else raises "Impossible".
  int ReadParent(int iRank) const;

  KORCSGSolidStatus _status;
  const KORFormat* _currentFormat = nullptr; // not owned
  int _Jsol = 0;
  int _model = 0;
  KORCSGExpression* _Root = nullptr; // owned with every node in _nodes
  std::vector<KORCSGExpression*> _nodes;
  int _Lhis = 0;
  int _parentCount = 0;
  std::vector<HistoryEntry> _history;
  int _smart = 0;
  int _isEld = 0;
  int _isOlv = 0;
  int _Red = 0;
  int _Green = 0;
  int _Blue = 0;
  int _opaque = 0;
  int _Show_mode = 1;
  KORIPrtContainer_var _prtContainer;
  KORIPrtFactory_var _prtFactory;
  KORIQEFFactory_var _shapeFactory;
  KORISketchFactory_var _sketchFactory;
  KORGeoFactory* _geoFactory = nullptr; // not owned
  std::vector<KORCSGUnknown*>* _brepList = nullptr;
  unsigned long _unaryLinksVersion = 0;
};

#endif
