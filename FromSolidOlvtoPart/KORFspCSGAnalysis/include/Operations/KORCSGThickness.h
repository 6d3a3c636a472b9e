#ifndef KORCSGThickness_h
#define KORCSGThickness_h

#include "KORCSGUnaryOperation.h"
#include "KORRawCollint.h"

#include <vector>

// A legacy thickness: blocks of faces, each offset by its value. One thickness feature takes every
// face when the values agree, else one feature per block, each block's faces taken on the feature made
// before. The blocks are read once, when the node is built.
class KORCSGThickness : public KORCSGUnaryOperation
{
  KORDeclareClass

public:
  struct Block
  {
    double value = 0.0;
    KORRawCollint faces; // legacy face elements, in stack order
  };

  // A refused legacy read, or blocks that do not hold what the operation announces, raise "Impossible".
  KORCSGThickness(int iAddress, KORCSGSolid* iSolid);
  ~KORCSGThickness() override;

  int MigrePrimitive(int iPolarity) override;
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;

  int GetNbBlocks() const { return static_cast<int>(_blocks.size()); }
  const Block& GetBlock(int iIndex) const { return _blocks.at(static_cast<size_t>(iIndex)); }
  int HasDifferentValues() const { return _differentValues; }

private:
  void ReadBlocks(int iAddress);

  int _differentValues = 0;
  std::vector<Block> _blocks;
};

#endif
