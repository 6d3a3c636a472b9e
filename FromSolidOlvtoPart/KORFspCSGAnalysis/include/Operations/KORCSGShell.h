#ifndef KORCSGShell_h
#define KORCSGShell_h

#include "KORCSGUnaryOperation.h"
#include "KORRawCollint.h"

#include <memory>
#include <vector>

struct KORCSGShellData;

// A legacy shell: the operand hollowed, some faces removed and the skin left thickened inwards and
// outwards. It becomes one shell feature of the removed faces and the two thicknesses. A shell that
// carries constraints cannot be converted: its check refuses it.
class KORCSGShell : public KORCSGUnaryOperation
{
  KORDeclareClass

public:
  // A refused legacy read raises "Impossible".
  KORCSGShell(int iAddress, KORCSGSolid* iSolid);
  ~KORCSGShell() override;

  // The legacy shell data of iAddress: the two offsets as stored, the removed faces in legacy order and
  // the constraint count. Answers the legacy error word; a refused stack raises "Impossible".
  int GetCompo(int iAddress, double& oOffset1, double& oOffset2, KORRawCollint& oFaces, int& oConstraints);

  int MigrePrimitive(int iPolarity) override;
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;
  KORCSGStatusTypeEnum CheckOp() override;

  int GetFaceCount() const;
  double GetThickness1() const;
  double GetThickness2() const;
  const std::vector<int>& GetRemovedFaces() const;
  int GetConstraints() const;

private:
  std::unique_ptr<KORCSGShellData> _data;
};

#endif
