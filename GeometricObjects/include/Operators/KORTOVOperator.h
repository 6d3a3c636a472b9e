#ifndef KORTOVOperator_h
#define KORTOVOperator_h

#include "KORString.h"

class KORGeoFactory;
class KORSoftwareConfiguration;

// Base of every geometric operator: the factory it works in, its name in the log book's replay
// program and the software configuration it consults.
class KORTOVOperator
{
public:
  // The factory is not counted and must outlive the operator. The operator is named when the log
  // book is active and idle.
  explicit KORTOVOperator(KORGeoFactory* iFactory);
  // The operator owns its name and may own its configuration.
  KORTOVOperator(const KORTOVOperator&) = delete;
  KORTOVOperator& operator=(const KORTOVOperator&) = delete;
  virtual ~KORTOVOperator();

  virtual int Run() = 0;
  // The caller keeps the configuration; a default one the operator made goes.
  virtual void SetSoftwareConfiguration(KORSoftwareConfiguration* iConfig);
  virtual KORSoftwareConfiguration* GetSoftwareConfiguration() const;
  // The configuration, a default one made and kept when none is set.
  virtual KORSoftwareConfiguration* GetConfig();

  // Null when the operator was made while the log book was not active and idle.
  const KORString* GetOperatorId() const { return _operatorId; }
  // Renames the operator; with the log book active and idle, the renaming is recorded.
  void SetOperatorId(KORString iName);
  // The form replay programs call; null changes nothing.
  void SetOperatorId(const KORString* iName);
  KORGeoFactory* GetFactory() const { return _factory; }

private:
  KORGeoFactory* _factory;
  KORString* _operatorId = nullptr;
  KORSoftwareConfiguration* _config = nullptr;
  int _configGiven = 0;
};

#endif
