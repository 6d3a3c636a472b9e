#ifndef KORTOVTypeMigration_h
#define KORTOVTypeMigration_h

#include "KORTOVClassTail.h"
#include "KORTOVVersionDefinition.h"

inline constexpr KORTOVClassConstants KORTOVTypeMigrationConstants{"KORTOVTypeMigration", 0, 0u, 100};

// What one version holds for one persistent type: its creation, stream, unstream and correction
// functions, all null until registered. A function is set once: setting a null function raises
// internal error 1515, replacing one already set raises 1516, and the previous function stays.
class KORTOVTypeMigration
{
  KORDeclareTOVPool

public:
  explicit KORTOVTypeMigration(short iType);
  virtual ~KORTOVTypeMigration();
  // Copies are refused when they are compiled, not when they run.
  KORTOVTypeMigration(const KORTOVTypeMigration&) = delete;
  KORTOVTypeMigration& operator=(const KORTOVTypeMigration&) = delete;

  short GetType() const { return _type; }
  KORTOVCreationFct GetConstructor() const { return _create; }
  KORTOVUnstreamFct GetUnstreamFct() const { return _unstream; }
  KORTOVStreamFct GetStreamFct() const { return _stream; }
  KORTOVCorrectionFct GetCorrection() const { return _correction; }

  void SetConstructor(KORTOVCreationFct iCreate);
  void SetUnstreamFct(KORTOVUnstreamFct iUnstream);
  void SetStreamFct(KORTOVStreamFct iStream);
  void SetCorrection(KORTOVCorrectionFct iCorrection);

private:
  short _type;
  KORTOVCreationFct _create = nullptr;
  KORTOVUnstreamFct _unstream = nullptr;
  KORTOVStreamFct _stream = nullptr;
  KORTOVCorrectionFct _correction = nullptr;
};

#endif
