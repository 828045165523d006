/*
 * Tests two debugging tools: a logger that streams log lines over TCP, and a drawer of debug
 * shapes. For the logger, the fixture plays the receiving side: it listens on loopback, answers
 * the handshake and reads back length-prefixed strings. For the drawer, one test counts the shapes
 * visible in a frame and the other reads pixels from a capture.
 */
#include "base/tools/ToolTypes.h"
#include "base/tools/debug/DebugDraw.h"
#include "base/tools/debug/NetLogger.h"
#include "platform/headless/OffscreenGl.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "support/EngineTest.h"

#include <arpa/inet.h>
#include <future>
#include <unistd.h>

namespace {

using Qel::NetLog::NetLogger;
using Qel::Vendra::DebugUtils::DebugDraw;
using testing::ElementsAre;
using testing::StartsWith;

// Plays the viewer, on a loopback port.
struct NetLoggerTest : EngineTest {
    // The address carries port 0, so bind picks a free port and getsockname reads back which one.
    // Connect needs it for the logger's settings.
    NetLoggerTest() {
        Qel::RegisterToolTypes();
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        listen(listener, 1);
    }
    ~NetLoggerTest() override {
        close(viewer);
        close(listener);
    }

    Ref<NetLogger> Connect(const std::string& answer) {
        close(viewer);
        // Building the logger connects and waits for the answer, so accepting has to happen on
        // another thread. The future's destructor waits for that thread, so viewer is set and
        // answer is still alive when Connect returns.
        const auto answered = std::async(std::launch::async, [&] {
            viewer = accept(listener, nullptr, nullptr);
            // Without a limit, a missing message would hang the test in recv.
            const timeval patience{5};
            setsockopt(viewer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            send(viewer, answer.data(), answer.size(), MSG_NOSIGNAL);
        });
        return Build(fmt::format("NetLogger: {{port: {}, sendCallStack: false}}", ntohs(address.sin_port)))
            ->GetComponent<NetLogger>();
    }

    // Waits for the full count. On a timeout or a closed connection the rest stays zero, which
    // makes the caller's comparison fail.
    std::string Receive(size_t count) {
        std::string bytes(count, '\0');
        recv(viewer, bytes.data(), count, MSG_WAITALL);
        return bytes;
    }
    // Reads the length as a single byte, which holds for strings under 128 bytes.
    std::string ReceiveShortString() { return Receive(Receive(1)[0]); }

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int viewer = -1;
};

TEST_F(NetLoggerTest, ForwardsLinesUntilTheViewerGoes) {
    const auto logger = Connect("\5ready");
    // These greetings arrive before the log lines and must be read off first. The empty prefix
    // matches whatever string comes third.
    for (const char* expected : {"hello", "com.vidlo.tofkin", "", "Desktop", "Desktop", "Desktop", "Linux"})
        EXPECT_THAT(ReceiveShortString(), StartsWith(expected));
    Log::Warning("Careful");
    Log::Info(std::string(296, 'x'));
    Step();
    EXPECT_EQ(ReceiveShortString(), "[W] Careful");
    // The length takes seven bits per byte, lowest first: 0x2C + 2 * 128 = 300, which is the 4
    // characters of the tag plus 296. With the two length bytes that makes 302.
    EXPECT_EQ(Receive(302), "\xAC\x02[L] " + std::string(296, 'x'));

    close(std::exchange(viewer, -1));
    logger->sendCallStack = true;
    // TCP may accept a few writes after the other side has closed, so the loss shows only after
    // some frames. It must be logged once, not per line.
    for (int i = 0; i < 1000 && logger->Connected(); ++i) {
        Log::Info("Anybody there?");
        Step();
    }
    EXPECT_FALSE(logger->Connected());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Exception: ")));
}

TEST_F(NetLoggerTest, GivesUpOnAViewerThatIsWrongSilentOrAbsent) {
    // The second answer announces a string of 2147483647 bytes and must be refused without waiting
    // for them. The third viewer accepts but stays silent, so the logger has to stop waiting by
    // itself.
    for (const auto& [answer, error] : {std::pair{"\4busy", "Wrong handshake!"},
                                        {"\xFF\xFF\xFF\xFF\x07", "Wrong handshake!"},
                                        {"", "Handshake error: "}}) {
        EXPECT_FALSE(Connect(answer)->Connected());
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(error)));
    }
    close(std::exchange(listener, -1));
    EXPECT_FALSE(Connect("")->Connected());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error connecting to 127.0.0.1:")));
}

struct DebugDrawTest : EngineTest {
    // The step comes first so that one-frame shapes from earlier calls are gone before the new
    // ones are counted. An empty function thus counts what outlived a frame.
    size_t ShapesInNextFrame(const std::function<void()>& shape) {
        Step();
        shape();
        return Platform::DebugShapes::Visible().size();
    }

    DebugDraw& draw = DebugDraw::Instance();
    const Vec3 origin{0};
    const Quat unturned{1, 0, 0, 0};
};

TEST_F(DebugDrawTest, ShapesBecomeLinesAndTriangles) {
    EXPECT_EQ(ShapesInNextFrame([&] { draw.StarFilled(origin, unturned, 1, 2); }), 32u);
    EXPECT_EQ(ShapesInNextFrame([&] { draw.Box(origin, unturned, {origin, Vec3(1)}); }), 12u);
    EXPECT_EQ(ShapesInNextFrame([&] { draw.PolyLine({origin, Vec3(1)}, true); }), 1u);
    EXPECT_EQ(ShapesInNextFrame([&] { draw.VertCapsule(origin, {3, 0, 0}, 0.5f); }), 2 * 18u + 2 * 16);
    EXPECT_EQ(Platform::DebugShapes::Visible()[0].points[0], Vec3(2, 1, 0));

    draw.SetRendererType(DebugDraw::RendererType::DEBUG);
    // An unknown type is ignored and DEBUG stays in force: filled shapes throw, and lines outlast
    // the frame but are gone after 0.1 seconds.
    draw.SetRendererType(DebugDraw::RendererType{9});
    EXPECT_THROW(draw.CircleFilled(origin, unturned, 1), std::logic_error);
    EXPECT_EQ(ShapesInNextFrame([&] { draw.Cross(origin, unturned, 1); }), 3u);
    EXPECT_EQ(ShapesInNextFrame([] {}), 3u);
    Run(0.1);
    EXPECT_EQ(ShapesInNextFrame([] {}), 0u);
}

TEST_F(DebugDrawTest, ShapesAppearInAScreenshot) {
    Platform::RequireOffscreenGl();
    Platform::Screen::SetSize(100, 100);
    Build("{position: [0, 0, 10], Camera: {orthographic: true, orthographicSize: 1}}");
    draw.Color = {1, 0, 0};
    draw.CircleFilled({0.5f, 0.5f, 0}, unturned, 0.3f);
    // From here coordinates are pixels from the bottom left. The half puts the outline through
    // pixel centres, so row 10 is green while the inside at (20, 20) keeps the background.
    draw.SetRendererType(DebugDraw::RendererType::GL2D);
    draw.Color = {0, 1, 0};
    draw.Rectangle({10.5f, 10.5f, 0}, unturned, {{0, 0}, {20, 20}});

    const Platform::Bitmap shot = Platform::Graphics::Capture();
    // Bitmap rows run from the top, so y is flipped. Three channels are taken, leaving out alpha.
    const auto at = [&](int x, int y) { return std::vector<int>(shot.At(x, 99 - y), shot.At(x, 99 - y) + 3); };
    // The camera shows -1 to 1 across 100 pixels, so 0.5 lands on pixel 75.
    EXPECT_THAT(at(75, 75), ElementsAre(255, 0, 0));
    EXPECT_THAT(at(20, 10), ElementsAre(0, 255, 0));
    EXPECT_EQ(at(20, 20), at(95, 5));
}

}
