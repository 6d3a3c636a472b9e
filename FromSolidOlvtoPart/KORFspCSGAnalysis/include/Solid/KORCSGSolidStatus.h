#ifndef KORCSGSolidStatus_h
#define KORCSGSolidStatus_h

#include "KORListValKORUnicodeString.h"
#include "KOROlvNuvTransaction.h"
#include "KORUnicodeString.h"

// What the nodes of a legacy solid record while it is checked and migrated: constructions not
// converted yet, items pasted as result, the unsupported code, progress, the migration status and
// the primitive in error. The converted solid keeps one of these.
class KORCSGSolidStatus
{
public:
  // Kinds of unsupported construction.
  enum
  {
    NoneNonSupported = 0,
    UnaryNonSupported = 1,
    BinaryNonSupported = 2,
    PrimitiveNonSupported = 3
  };

  void AddNotYetImpl(const KORUnicodeString& iText);
  int GetNotYetImplNb() const { return _notYetImplNb; }
  void AddAsResult() { ++_asResultNb; }
  int GetAsResultNb() const { return _asResultNb; }
  // Both counts go back to 0 once the geometry check has reported them.
  void ResetCounts();

  void PutError(const KORUnicodeString& iText) { _errorText = iText; }
  const KORUnicodeString& GetError() const { return _errorText; }

  void Increment();
  void ModifNbPrimOpe(int iDelta) { _NbPrimOpe += iDelta; }
  int GetNbPrimOpe() const { return _NbPrimOpe; }
  int GetMigratedNb() const { return _migratedNb; }
  // Fraction of the primitives and operations migrated, 0 to 1.
  double GetProgress() const { return _progress; }
  // A migration starts: nothing migrated yet.
  void ResetProgress()
  {
    _migratedNb = 0;
    _progress = 0.0;
  }

  int PutNonSupportedCode(int iCode);
  int PutNonSupportedType(int iKind);
  int GetNonSupportedCode() const { return _NonSupportedCode; }
  int GetNonSupportedType() const { return _NonSupportedType; }
  // Appends the messages that explain the unsupported construction; 1 when one was recorded, else 0.
  int GetKOType(KORListValKORUnicodeString& ioMessages);
  int GetKOTypeValue() const { return _koType; }

  void SetSolidMigrationStatus(KOROlvNuvTransactionStatus iStatus);
  KOROlvNuvTransactionStatus GetSolidMigrationStatus() const;

  // Raises "Impossible" for an element below 1, keeping the stored one.
  void SetOlvPrimitiveInError(int iElement);
  int GetOlvPrimitiveInError() const;

private:
  int _notYetImplNb = 0;
  int _asResultNb = 0;
  KORUnicodeString _errorText;
  int _migratedNb = 0;
  int _NbPrimOpe = 0;
  double _progress = 0.0;
  int _NonSupportedType = NoneNonSupported;
  int _NonSupportedCode = 0;
  int _koType = -1;
  KOROlvNuvTransactionStatus _migrationStatus = KOROlvNuvTransactionStatus::Unknown;
  int _primitiveInError = 0;
};

#endif
