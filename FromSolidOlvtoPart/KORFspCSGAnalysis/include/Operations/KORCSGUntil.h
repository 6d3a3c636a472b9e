#ifndef KORCSGUntil_h
#define KORCSGUntil_h

#include "KORCSGUnaryOperation.h"
#include "KORRawCollint.h"

#include <exception>
#include <memory>
#include <vector>

class KORCSGDatum;
class KORError;

// A legacy until operation: blocks that move the limits of the extrusion below it up to planes,
// surfaces or faces, or up to the next or last face met. It makes no feature of its own: the migrated
// extrusion's limits change and the node's result is the operand's feature.
class KORCSGUntil : public KORCSGUnaryOperation
{
  KORDeclareClass

public:
  struct Block
  {
    int typeRelim = 0;
    KORRawCollint objectsToSwap; // 0 or 1 legacy element
    KORRawCollint swappingObjects; // legacy elements, in legacy order
  };

  // A refused legacy read raises "Impossible".
  KORCSGUntil(int iAddress, KORCSGSolid* iSolid);
  ~KORCSGUntil() override;

  int Migre(int iPolarity) override;
  // The operand is migrated after the node has prepared it: between the halves of its Migre.
  KORCSGExpression* GetFirstMigrated(int, int& oPolarity) override
  {
    oPolarity = 0;
    return nullptr;
  }
  int SplitsMigre() const override { return 1; }
  KORCSGExpression* StartMigre(int iPolarity, int& oPolarity) override;
  int FinishMigre(int iOperand, std::exception_ptr iFailure) override;
  int IsNecessaryToHaveARoot() const override { return 0; }
  int IsADatum() override;
  KORCSGExpression* GetDatumOperand() const override { return nullptr; }
  int MigrePrimitive(int iPolarity) override;
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;

  // The limit datum made for a legacy limiting element, null when none.
  KORCSGDatum* GetDatumFromDatumList(int iElement) const;

  // The label of limiting face iNumsur: from the limit datum or the swapped face it comes from.
  KORUnicodeString BuildLimitEtiquette(int iNumsur);
  // The limit datum holding the k-th limiting sub-element (from 1), counted over the datums in order;
  // past the last, the last datum; null without datums.
  KORCSGDatum* FindDatumForIndex(int iK) const;
  // iK made relative to the datum (1 for its first sub-element).
  int GetIndexInDatum(const KORCSGDatum* iDatum, int iK) const;
  // The object to swap of the first block limited by the datum's element, or by the until's n-th
  // referenced element; 0 when none.
  int GetObjectToSwapForDatum(const KORCSGDatum* iDatum);
  int GetObjectToSwapForPath(int iN);

  int GetType() const { return _type; }
  int GetPropagation() const { return _propagation; }
  int GetNbBloc() const { return static_cast<int>(_blocks.size()); }
  const Block& GetBlock(int iIndex) const { return _blocks.at(static_cast<size_t>(iIndex)); }
  int GetSketchOffsetRequest() const { return _sketchOffset; }
  int GetNbLimitDatums() const { return static_cast<int>(_datums.size()); }

private:
  struct MigreRun;
  void FailMigre(MigreRun& ioRun, const KORError& iError);
  void PrepareOperand(MigreRun& ioRun);
  void FinishLimits(MigreRun& ioRun);
  void ReadBlocks(int iAddress);
  void AddLimitDatum(int iAddress, int iElement);
  void ReplaceSweepOperand();
  int SubElementCount(const KORCSGDatum* iDatum) const;
  // The faces of the body a limiting surface became; a surface without a body raises "Impossible".
  static int CountSurfaceFaces(const KORCSGDatum* iDatum);
  int ChangeLimits(const Block& iBlock, int iNumber, KORCSGExpression* iRoot);
  int ChangeLimit(const Block& iBlock, int iLimit, KORCSGExpression* iLocalRoot, int iFaceMode, int iKind);

  int _type = 0;
  int _propagation = 0;
  int _sketchOffset = 0;
  std::vector<Block> _blocks;
  std::vector<KORCSGDatum*> _datums; // owned
  std::unique_ptr<MigreRun> _run;     // between the halves of the migration
};

#endif
