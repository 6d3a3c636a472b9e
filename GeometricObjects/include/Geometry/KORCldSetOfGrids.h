#ifndef KORCldSetOfGrids_h
#define KORCldSetOfGrids_h

#include "KORCldMultiCell.h"

class KORCldGrid;
class KORMathAxis;

extern const IID IID_KORCldSetOfGrids;

// A multi-cell of grids.
class KORCldSetOfGrids : public KORCldMultiCell
{
  KORDeclareInterface(KORCldSetOfGrids)

public:
  virtual unsigned char HasAProbeAxis(KORMathAxis& oAxis) const = 0;
  virtual int GetNbGrids() const = 0;
  virtual KORCldGrid* GetGrid(int iRank) const = 0;
  virtual void GetGrids(KORListPtrKORCldCell& oGrids) const = 0;
  virtual void AddGrid(KORCldGrid* iGrid) = 0;
  virtual void InsertGridAt(KORCldGrid* iGrid, int iRank) = 0;
  virtual void RemoveGrid(KORCldGrid* iGrid) = 0;
  virtual void RemoveGrid(int iRank) = 0;
};

KORDeclareHandler(KORCldSetOfGrids, KORCldMultiCell);

#endif
