#include "KORTOVOperator.h"

#include "KORSoftwareConfiguration.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVLogBook.h"
#include "KORTOVOutput.h"

#include <new>
#include <string>

namespace
{
// Keeps the identifier characters of a name, as a prefix of a replay variable.
std::string IdentifierOf(const KORString& iName)
{
  std::string name;
  for (char character : iName.GetText())
  {
    const bool kept = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                      (character >= '0' && character <= '9') || character == '_';
    if (kept)
      name += character;
  }
  return name.empty() || (name[0] >= '0' && name[0] <= '9') ? "_" + name : name;
}
} // namespace

KORTOVOperator::KORTOVOperator(KORGeoFactory* iFactory) : _factory(iFactory)
{
  if (KORTOVLogBook::GetStatus() == 0)
    _operatorId = new (std::nothrow) KORString(KORTOVJournalOperator::GetOperatorId(NONE));
}

KORTOVOperator::~KORTOVOperator()
{
  if (_operatorId && KORTOVLogBook::GetStatus() == 0)
    KORTOVLogBook::GetStream() << "    DelOpLog(" << *_operatorId << ");" << "\n";
  delete _operatorId;
  _operatorId = nullptr;
  if (!_configGiven)
    delete _config;
  _config = nullptr;
  _factory = nullptr;
}

void KORTOVOperator::SetOperatorId(KORString iName)
{
  const int opened = KORTOVLogBook::BeginItem();
  if (opened && _operatorId)
  {
    // Each renaming declares a string of its own: one program never declares a name twice.
    const KORString text = KORTOVLogBook::GetTemporaryId((IdentifierOf(*_operatorId) + "Str").c_str());
    const std::string replayName = std::string(KORTOVLogBook::ReplayString) + iName.GetText();
    KORTOVOutput& out = KORTOVLogBook::GetStream();
    out << "    KORString * " << text << " = new KORString (\"" << KORTOVLogBook::EscapeText(replayName.c_str())
        << "\");" << "\n";
    out << "    " << *_operatorId << "->SetOperatorId(" << text << ");" << "\n";
  }
  delete _operatorId;
  _operatorId = new (std::nothrow) KORString(iName);
  if (opened)
    KORTOVLogBook::CloseItem(addrnull);
}

void KORTOVOperator::SetOperatorId(const KORString* iName)
{
  if (iName)
    SetOperatorId(*iName);
}

void KORTOVOperator::SetSoftwareConfiguration(KORSoftwareConfiguration* iConfig)
{
  if (!_configGiven)
    delete _config;
  _config = iConfig;
  _configGiven = 1;
}

KORSoftwareConfiguration* KORTOVOperator::GetSoftwareConfiguration() const { return _config; }

KORSoftwareConfiguration* KORTOVOperator::GetConfig()
{
  if (_config)
    return _config;
  _config = new (std::nothrow) KORSoftwareConfiguration;
  _configGiven = 0;
  return _config;
}
