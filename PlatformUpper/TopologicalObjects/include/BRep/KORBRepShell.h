#ifndef KORBRepShell_h
#define KORBRepShell_h

#include "KORBRepDomain.h"

#include <utility>
#include <vector>

class KORBRepFace;
class KORBRepVolume;

// A connected set of faces, each with its orientation in the shell (1: the face's matter side is the
// shell's inside); closed when it bounds a volume.
class KORBRepShell : public KORBRepDomain
{
public:
  long GetCellDimension() const override { return 2; }
  long GetKind() const override { return ShellKind; }
  long GetNumberOfCells() const override { return static_cast<long>(_faces.size()); }
  KOREdge* GetCell(long, short& oOrientation) const override
  {
    oOrientation = 0;
    return nullptr;
  }
  short IsClosed() const override { return _volume ? 1 : 0; }
  KORCell* GetDomainCell(long iNumber, short& oOrientation) const override;
  KORCellHashTable* GetCellTable(short iDimension) const override;

  const std::vector<std::pair<KORBRepFace*, short>>& GetFaces() const { return _faces; }
  std::vector<std::pair<KORBRepFace*, short>>& Faces() { return _faces; }
  KORBRepVolume* GetVolume() const { return _volume; }
  void SetVolume(KORBRepVolume* iVolume) { _volume = iVolume; }

private:
  std::vector<std::pair<KORBRepFace*, short>> _faces;
  KORBRepVolume* _volume = nullptr;
};

#endif
