#ifndef KORCSGTrimDefinition_h
#define KORCSGTrimDefinition_h

#include "KORRawCollint.h"

#include <vector>

class KORCSGPath;
class KORCSGSolid;

// One block of a legacy trim element: whether its faces are kept (1, 2) or removed (-1, -2), on the
// left (±1) or right (±2) operand, and the legacy addresses of its faces in order.
struct KORCSGTrimBlock
{
  int Code = 0;
  KORRawCollint _PathList;
};

// The faces a trimmed union or subtraction keeps or removes, read from its legacy trim element, with
// one path per face (owned).
class KORCSGTrimDefinition
{
public:
  KORCSGTrimDefinition() = default;
  ~KORCSGTrimDefinition();
  KORCSGTrimDefinition(const KORCSGTrimDefinition&) = delete;
  KORCSGTrimDefinition& operator=(const KORCSGTrimDefinition&) = delete;

  // Reads the trim element of the solid's model: its block count, then each block's code and faces.
  // An element without data, a count or a face number that its data or its parents cannot hold, or a
  // face that is no readable path raises "Impossible".
  void Read(KORCSGSolid* iSolid, int iTrimElement);

  int GetTrimElement() const { return _trimElement; }
  int GetNbBloc() const { return _NbBloc; }
  const std::vector<KORCSGTrimBlock>& GetBlocks() const { return _Params; }
  void AddPath(KORCSGPath* iPath);
  // The first path of the legacy address, or null.
  KORCSGPath* FindPath(int iAddress) const;
  int GetNbPath() const { return static_cast<int>(_paths.size()); }

private:
  int _trimElement = 0;
  int _NbBloc = 0;
  std::vector<KORCSGTrimBlock> _Params;
  std::vector<KORCSGPath*> _paths; // owned
};

#endif
