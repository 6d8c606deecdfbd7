#pragma once
// The page that shows a control's snippet with the web control beside it:
// the same text whichever host writes it. Only the text; reading the web
// build and writing the files is each host's.

#include <array>
#include <string>
#include <string_view>

namespace pel {

// The web build's files a page loads, as they are named beside it.
inline constexpr std::string_view kWebControlScript = "pelmorat.js";
inline constexpr std::string_view kWebCoreScript = "pelmorat-wasm.js";
inline constexpr std::string_view kWebCoreModule = "pelmorat.wasm";
// The core for engines without JSPI, loaded only there.
inline constexpr std::string_view kWebAsyncScript = "pelmorat-async.js";
// The rest of the core, which reading a game does not need: a served page
// loads it on first use (pelmorat-wasm.js carries it too).
inline constexpr std::string_view kWebExtraModule = "pelmorat-extra.wasm";
inline constexpr std::array<std::string_view, 5> kWebControlFiles{kWebControlScript, kWebCoreModule, kWebCoreScript,
                                                                  kWebAsyncScript, kWebExtraModule};

// The scripts of a page that carries the web control inside it.
struct TWebPageScripts {
  std::string_view Control;  // pelmorat.js
  std::string_view Core;     // pelmorat-wasm.js: the core's bytes as text
  std::string_view Async;    // pelmorat-async.js, kept as text until an engine needs it
};

// A UTF-8 page around the snippet (UTF-8, its own CR LF lines). Without
// `inlined` the page loads pelmorat.js from its own folder.
std::string WebPageText(std::string_view snippetUtf8, const TWebPageScripts* inlined);

}  // namespace pel
