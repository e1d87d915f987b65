// A small additive synthesiser that plays the recipes of resources/sound.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "bake/Encoding.h"
#include "bake/Steps.h"

namespace bake {
namespace {

constexpr int kSampleRate = 32'000;
constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;

size_t samplesIn(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

// The frequency of a note such as "A4", "F#3" or "Bb5".
double frequencyOf(const std::string& note) {
  // The index of a letter is its distance from C in semitones, with blanks for the black keys: C
  // 0, E 4, F 5, A 9.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  const size_t step = kScale.find(note[0]);
  if (step == kScale.npos || !std::isdigit(note.back())) {
    throw std::runtime_error(note + " is no note");
  }
  const int accidental = (note[1] == '#') - (note[1] == 'b');
  // "Bb5" gives 5 * 12 + 11 - 1 = 70, which is 13 above concert A's 57, or about 932 Hz.
  const int semitone = (note.back() - '0') * 12 + static_cast<int>(step) + accidental;
  return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

// The timbre of a <voice>; docs/resources.md explains the attributes.
class Instrument {
 public:
  explicit Instrument(const Element& voice)
      : m_gain(voice.number("gain", 1)),
        m_attack(voice.number("attack", 0.004)),
        m_decay(voice.number("decay", 0)),
        m_release(voice.number("release", 0.08)),
        m_slide(voice.number("slide", 0)),
        m_vibrato(voice.number("vibrato", 0)),
        m_noise(voice.number("noise", 0)) {
    for (const std::string& level : split(voice.get("harmonics", "1"))) {
      m_harmonics.push_back(toNumber(level));
    }
  }

  void play(double frequency, double start, double length, Samples& track) const {
    constexpr double kVibratoRate = 5.2;
    const size_t first = samplesIn(start);
    const size_t count = samplesIn(length + m_release);
    track.resize(std::max(track.size(), first + count));
    // Seeded by the place in the track, so that the same recipe yields the same noise on each
    // bake.
    std::minstd_rand random(first + 1);
    double phase = 0;
    double hiss = 0;
    for (size_t i = 0; i < count; ++i) {
      const double time = static_cast<double>(i) / kSampleRate;
      // In semitones. A slide of 12 over 0.5 seconds is 6 up at 0.25, an octave up at 0.5, and
      // goes on bending through the release.
      const double bend =
          m_slide * time / length + m_vibrato * std::sin(kTurn * kVibratoRate * time);
      const double step = kTurn * frequency * std::exp2(bend / 12) / kSampleRate;
      // Summing the steps keeps the wave continuous while the pitch bends; the current frequency
      // times the time would make it jump.
      phase += step;
      // White noise through a low-pass filter that follows the pitch.
      const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
      hiss += std::min(step, 1.0) * (white - hiss);
      // A lower pitch narrows the filter and quietens the noise roughly with the square root of
      // the step; the division evens that out.
      const double wave = tone(phase, step, time) + m_noise * hiss / std::sqrt(std::min(step, 1.0));
      track[first + i] += static_cast<float>(m_gain * envelope(time, length) * wave);
    }
  }

 private:
  // Higher harmonics of a struck note die sooner, as on a real string.
  double tone(double phase, double step, double time) const {
    const double damping = std::exp(-m_decay * time / 2);
    double sum = 0;
    double weight = 1;
    // Harmonics at or above half the sample rate would fold back as false tones. At 6000 Hz the
    // second, 12000, still sounds, but the third, 18000, is past the limit of 16000.
    for (int n = 1; n <= std::ssize(m_harmonics) && n * step < std::numbers::pi; ++n) {
      sum += m_harmonics[n - 1] * weight * std::sin(n * phase);
      weight *= damping;
    }
    return sum;
  }

  double envelope(double time, double length) const {
    // Stays 1 up to the length, then falls to 0 over the release; squared, it is a quarter halfway
    // through.
    const double fading = std::clamp(1 - (time - length) / m_release, 0.0, 1.0);
    return std::min(1.0, time / m_attack) * std::exp(-m_decay * time) * fading * fading;
  }

  double m_gain, m_attack, m_decay, m_release, m_slide, m_vibrato, m_noise;
  std::vector<double> m_harmonics;
};

// Plays notes such as "C4 E4+G4:2 -:0.5" and returns when the last one ends.
double playVoice(const Element& voice, double beat, Samples& track) {
  const Instrument instrument(voice);
  const double transposition = std::exp2(voice.number("transpose", 0) / 12);
  double time = 0;
  for (int round = 0; round < voice.number("repeat", 1); ++round) {
    for (const std::string& word : split(voice.get("notes"), " \n|")) {
      const auto parts = split(word, ":");
      // At 120 beats a minute a beat is 0.5 seconds, so "E4+G4:2" holds both notes for one second.
      const double length =
          beat * (parts.size() > 1 ? toNumber(parts[1]) : voice.number("beats", 1));
      for (const std::string& note : split(parts.at(0), "+-")) {
        instrument.play(frequencyOf(note) * transposition, time, length, track);
      }
      // Only the length counts, not the release, so a note rings on under the next one.
      time += length;
    }
  }
  return time;
}

// A few feedback echoes of unrelated lengths stand in for a hall.
void addReverb(Samples& track, double amount) {
  constexpr double kTail = 1.2;
  constexpr float kFeedback = 0.62F;
  track.resize(track.size() + samplesIn(kTail));
  const Samples dry = track;
  for (const double seconds : {0.0617, 0.0793, 0.1013, 0.1277}) {
    const size_t delay = samplesIn(seconds);
    Samples echo(dry.size());
    // Starting at delay + 1 keeps i - delay - 1 from going below 0. Averaging two neighbouring
    // samples dulls the echo more with each round.
    for (size_t i = delay + 1; i < dry.size(); ++i) {
      echo[i] = kFeedback * (dry[i - delay] + (echo[i - delay] + echo[i - delay - 1]) / 2);
      track[i] += static_cast<float>(amount) * echo[i];
    }
  }
}

// What rings on past the end of a loop is heard at its start.
void wrapAround(Samples& track, size_t length) {
  for (size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
  track.resize(length);
}

Samples synthesise(const Element& sound) {
  const double beat = 60 / sound.number("tempo", 600);
  Samples track;
  double end = 0;
  for (const Element& voice : sound.children) end = std::max(end, playVoice(voice, beat, track));
  // minmax() below needs at least one sample.
  if (track.empty()) throw std::runtime_error(sound.get("file") + " has no notes");
  if (sound.find("reverb")) addReverb(track, sound.number("reverb"));
  // Done after the reverb, so that its tail wraps too.
  if (sound.name == "music") wrapAround(track, samplesIn(end));

  // The gain comes last, since reverb and wrapping change the peak; a volume of 0.3 puts the
  // loudest sample at 0.3.
  const auto [lowest, highest] = std::ranges::minmax(track);
  const double gain = sound.number("volume", 0.3) / std::max(-lowest, highest);
  for (float& sample : track) sample *= static_cast<float>(gain);
  return track;
}

}  // namespace

void planSounds(Plan& plan) {
  forEachProduct(plan, "sound", [&](const Element& sound) {
    // The closure copies the sound because it outlives the expanded document.
    plan.add("res/music/" + sound.get("file"), sound.toXml(),
             [sound] { return encodeMp3(synthesise(sound), kSampleRate); });
  });
}

}  // namespace bake
