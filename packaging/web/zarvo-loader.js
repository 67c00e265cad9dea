// Starts the program on the page: zarvo.js and zarvo.wasm are fetched at once, the program draws
// into #screen, and its end, or a failure, replaces it with a notice.
"use strict";

(function () {
    const screen = document.getElementById("screen");
    const loading = document.getElementById("loading");

    function showNotice(id, text) {
        screen.remove();
        loading.hidden = true;
        const notice = document.getElementById(id);
        if (text !== undefined) {
            notice.textContent = text;
        }
        notice.hidden = false;
        notice.querySelector("button")?.focus();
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
    // Ending the program unwinds the browser's call into it with this exception; nothing more of
    // the program runs after it.
    window.addEventListener("error", (event) => {
        if (event.error && event.error.name === "ExitStatus") {
            event.preventDefault();
        }
    });

    const wasm = WebAssembly.compileStreaming(fetch("zarvo.wasm"));
    const script = document.createElement("script");
    script.src = "zarvo.js";
    script.onerror = () => showNotice("failed", "The game could not be loaded.");
    script.onload = () => {
        createQtAppInstance({
            qtContainerElements: [screen],
            instantiateWasm(imports, done) {
                wasm.then((module) => WebAssembly.instantiate(module, imports)
                    .then((instance) => done(instance, module)))
                    .catch((error) => showNotice("failed", "The game could not start: " + error));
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
                showNotice("failed", "The game stopped: " + what);
            },
        });
    };
    document.body.appendChild(script);
})();
