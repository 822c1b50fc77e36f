#pragma once
#include <string>
#include <vector>

#include "data/CPersonRecord.h"

// A record that notes its own deletion in a log, to show who deletes what and when.
class TracedRecord : public CPersonRecord {
  public:
    TracedRecord(std::string strLabel, std::vector<std::string>& deleted)
        : m_strLabel(std::move(strLabel)), m_deleted(deleted) {}
    ~TracedRecord() override { m_deleted.push_back(m_strLabel); }

    const std::string& Label() const noexcept { return m_strLabel; }

  private:
    std::string m_strLabel;
    std::vector<std::string>& m_deleted;
};
