#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the game asks of the device. The recording versions here are the stand-ins of
// headless runs and tests; the window and phone builds bring device versions.

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // Opens the address in the browser or the store app.
    virtual void open(const std::string& url) = 0;
};

class Vibrator {
  public:
    virtual ~Vibrator() = default;
    virtual void vibrate() = 0;
};

class QuitRequest {
  public:
    virtual ~QuitRequest() = default;
    // The game asks to end; the frame loop decides when.
    virtual void requestQuit() = 0;
};

class RecordingUrlOpener final : public UrlOpener {
  public:
    void open(const std::string& url) override { opened_.push_back(url); }
    std::optional<std::string> lastUrl() const;
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

class RecordingVibrator final : public Vibrator {
  public:
    void vibrate() override { ++count_; }
    int count() const { return count_; }

  private:
    int count_ = 0;
};

// The game's wish to end, kept for the frame loop (a window's, a headless run's, a scenario's) to
// read after each frame.
class QuitFlag final : public QuitRequest {
  public:
    void requestQuit() override { requested_ = true; }
    bool requested() const { return requested_; }

  private:
    bool requested_ = false;
};

} // namespace engine
