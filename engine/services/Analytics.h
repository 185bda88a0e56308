#pragma once
// Analytics: the call set the game needs of an analytics service, and the offline provider
// of this build, which keeps every report on the machine.
//
//   Analytics::Service()                 the run's provider, may be null (reports are dropped)
//   Analytics::SetService(p)             install one (the executable: a JsonlAnalytics beside the store)
//   service->SendScreen(name)            a screen view
//   service->SendEvent(category, action, label, value)   an event; label and value may be null
//
// JsonlAnalytics appends one JSON object per report as one line of a file:
//   {"time":"2024-05-01T10:00:00.123Z","session":"65f1c2-1a2b","seq":3,"type":"screen","name":"Main"}
//   {"time":...,"type":"event","category":"upgrade_hull_1","action":"fire"}            (+ "label" or "value")
// Each line goes to the file in one write on a descriptor opened for appending, so a
// killed game leaves whole lines; a file whose last line was cut short anyway (a power
// cut) gets a line break before the next run's first line, so readers can skip the broken
// line and read on. Past rotateBytes the file is moved to "<path>.1" (replacing the older
// one) and a new file starts, so two files at most are kept.
#include <cstdint>
#include <memory>
#include <string>

namespace gw {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void SendScreen(const std::string& name) = 0;
    virtual void SendEvent(const std::string& category, const std::string& action, const std::string* label,
                           const int64_t* value) = 0;
};

namespace Analytics {
IAnalyticsService* Service();                            // may be null
void SetService(std::unique_ptr<IAnalyticsService> s);   // null: none
}  // namespace Analytics

class JsonlAnalytics : public IAnalyticsService {
public:
    static constexpr int64_t kDefaultRotateBytes = 1 << 20;   // 1 MiB, some 8000 lines
    explicit JsonlAnalytics(std::string path, int64_t rotateBytes = kDefaultRotateBytes);
    ~JsonlAnalytics() override;
    JsonlAnalytics(const JsonlAnalytics&) = delete;
    JsonlAnalytics& operator=(const JsonlAnalytics&) = delete;

    void SendScreen(const std::string& name) override;
    void SendEvent(const std::string& category, const std::string& action, const std::string* label,
                   const int64_t* value) override;

    const std::string& path() const { return path_; }
    int64_t linesWritten() const { return seq_; }

private:
    void Append(std::string line);   // line without its break
    bool Open();
    void Rotate();
    std::string path_;
    int64_t rotateBytes_;
    int fd_ = -1;
    int64_t size_ = 0;               // bytes in the current file
    int64_t seq_ = 0;                // lines written this run
    bool failed_ = false;            // the file cannot be written: reports are dropped (said once)
    bool rotationOff_ = false;       // the rotation target cannot be used: the file grows (said once)
    std::string session_;
};

}  // namespace gw
