#ifndef KORBRepVolume_h
#define KORBRepVolume_h

#include "KORBRepObject.h"
#include "KORVolume.h"

#include <vector>

class KORBRepShell;

// A volume of the B-rep, bounded by its closed shells.
class KORBRepVolume : public KORBRepObject<KORVolume>
{
  KORDeclareClass

public:
  explicit KORBRepVolume(unsigned long iTag);
  ~KORBRepVolume() override;

  short GetDimension() const override { return 3; }
  KORBoundedCellsIterator* CreateBoundedCellsIterator(const KORBody* iBody) const override;
  void GetBoundingBox(KORMathBox& oBox) const override;
  long GetNumberOfShells() const override { return static_cast<long>(_shells.size()); }

  const std::vector<KORBRepShell*>& GetShells() const { return _shells; }
  void AddShell(KORBRepShell* iShell) { _shells.push_back(iShell); }
  void RemoveShell(KORBRepShell* iShell);
  void MarkRemoved() override
  {
    KORBRepObject::MarkRemoved();
    _shells.clear();
  }

private:
  std::vector<KORBRepShell*> _shells;
};

#endif
