// Starts the program on the page: zarvo.js and zarvo.wasm are fetched at once, the download shown
// as it goes, the program draws into #screen, and its end, or a failure, replaces it with a
// notice; a failure says in plain words what went wrong and offers to try again.
"use strict";

(function () {
    const screen = document.getElementById("screen");
    const loading = document.getElementById("loading");
    const progress = document.getElementById("progress");
    const progressText = document.getElementById("progress-text");
    const failure = document.getElementById("failure");
    const toGame = document.getElementById("to-game");
    // The program's size unpacked, which is what a download counts whatever the server packs.
    const programBytes = Number(progress.max);

    function showNotice(id) {
        screen.remove();
        toGame.remove();
        loading.hidden = true;
        const notice = document.getElementById(id);
        notice.hidden = false;
        notice.querySelector("button")?.focus();
    }

    let failed = false;
    function fail(text) {
        if (!failed) {
            failed = true;
            failure.textContent = text;
            showNotice("failed");
        }
    }
    document.getElementById("retry").addEventListener("click", () => location.reload());

    // A failure to load, in the words the page shows.
    class LoadFailure extends Error {}
    const connectionLost = "The game could not be downloaded: the connection to the server " +
        "was lost. Check the connection and try again.";
    function explain(error) {
        if (error instanceof LoadFailure) {
            return error.message;
        }
        if (error instanceof WebAssembly.CompileError || error instanceof WebAssembly.LinkError) {
            return "This browser could not run the game (" + error.message + "). A recent " +
                "version of Firefox, Chrome, Edge or Safari runs it.";
        }
        return connectionLost;
    }

    // The key that ends the game (Enter on Roll Dice, or on Yes) goes on to the button that then
    // has the focus, which would start the game afresh before the player saw it end: the button
    // acts only once every key held as the game ended has been let go.
    const heldKeys = new Set();
    let heldAtEnd = new Set();
    window.addEventListener("keydown", (event) => heldKeys.add(event.code), true);
    window.addEventListener("keyup", (event) => {
        heldKeys.delete(event.code);
        heldAtEnd.delete(event.code);
    }, true);
    document.getElementById("again").addEventListener("click", () => {
        if (heldAtEnd.size === 0) {
            location.reload();
        }
    });
    // The game takes every key its canvas gets, Tab among them. Esc, which no window of the game
    // answers to, takes the keyboard out of it to the button after it, from where Tab goes on
    // through the browser as ever; the button leads back.
    window.addEventListener("keydown", (event) => {
        if (event.key === "Escape" && screen.contains(document.activeElement)) {
            event.stopImmediatePropagation();
            event.preventDefault();
            toGame.focus();
        }
    }, true);
    toGame.addEventListener("click", () => screen.querySelector("canvas")?.focus());

    // Ending the program unwinds the browser's call into it with this exception; nothing more of
    // the program runs after it.
    window.addEventListener("error", (event) => {
        if (event.error && event.error.name === "ExitStatus") {
            event.preventDefault();
        }
    });

    // A browser reads no file beside a page opened from the disk.
    if (location.protocol === "file:") {
        fail("The game must come from a web server: a browser does not let a page opened " +
            "as a file load it. In the game's source folder, run \"bash setup.sh web serve\" " +
            "and open the address it prints.");
        document.getElementById("retry").hidden = true;
        return;
    }

    function showProgress(bytes) {
        const megabytes = (count) => (count / 1e6).toFixed(1);
        progress.value = Math.min(bytes, programBytes);
        progressText.textContent = megabytes(bytes) + " of " + megabytes(programBytes) + " MB";
    }

    // The program compiles as it downloads where the server says it is wasm; from a server that
    // sends it as another type, which the browser refuses to compile so, it compiles from its
    // bytes once all are in.
    async function compileProgram() {
        let response;
        try {
            response = await fetch("zarvo.wasm");
        } catch {
            throw new LoadFailure(connectionLost);
        }
        if (!response.ok) {
            throw new LoadFailure("The server could not send the game (zarvo.wasm: " +
                response.status + " " + response.statusText + "). Try again in a while.");
        }
        const reader = response.body.getReader();
        let fetched = 0;
        const counted = new ReadableStream({
            async pull(controller) {
                const { done, value } = await reader.read();
                if (done) {
                    controller.close();
                    return;
                }
                fetched += value.byteLength;
                showProgress(fetched);
                controller.enqueue(value);
            },
        });
        const type = (response.headers.get("Content-Type") || "").split(";")[0].trim();
        if (type === "application/wasm") {
            return WebAssembly.compileStreaming(
                new Response(counted, { headers: { "Content-Type": type } }));
        }
        return WebAssembly.compile(await new Response(counted).arrayBuffer());
    }

    showProgress(0);
    const program = compileProgram();
    program.catch((error) => fail(explain(error)));
    const script = document.createElement("script");
    script.src = "zarvo.js";
    script.onerror = () => fail("The game could not be downloaded (zarvo.js did not come). " +
        "Check the connection and try again.");
    script.onload = () => {
        createQtAppInstance({
            qtContainerElements: [screen],
            instantiateWasm(imports, done) {
                program.then((module) => WebAssembly.instantiate(module, imports)
                    .then((instance) => done(instance, module)))
                    .catch((error) => fail(explain(error)));
                return {};
            },
            onRuntimeInitialized() {
                loading.hidden = true;
                screen.focus();
            },
            onExit() {
                heldAtEnd = new Set(heldKeys);
                showNotice("ended");
            },
            onAbort(what) {
                fail("The game stopped on a fault (" + what + "). Try again.");
            },
        }).catch(() => {
            // An abort rejects the program's start as well; onAbort has said so.
        });
    };
    document.body.appendChild(script);
})();
