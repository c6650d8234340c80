// Registers the service worker that keeps the page's files for opening it
// offline, and tells it which slices of the cell font the page fetched
// before it took charge, so that those stay too. Where the browser cannot
// (a file:// page, an old browser), the page works as well.
'use strict';

(function keepOffline() {
    if (!('serviceWorker' in navigator) || !globalThis.isSecureContext) return;

    function keepFonts() {
        const controller = navigator.serviceWorker.controller;
        if (!controller) return;
        const fonts = performance.getEntriesByType('resource')
            .map((entry) => entry.name)
            .filter((name) => /\/fonts\/[^/]+\.woff2$/.test(name));
        if (fonts.length > 0) controller.postMessage({ keep: fonts });
    }

    // Once the page has loaded, its files are in the browser's cache, where
    // the worker takes its copies from instead of fetching them again.
    function register() {
        navigator.serviceWorker.register('service_worker.js').catch(() => {});
    }
    if (document.readyState === 'complete') register();
    else globalThis.addEventListener('load', register);
    navigator.serviceWorker.addEventListener('controllerchange', keepFonts);
    document.addEventListener('guwen-cells-drawn', keepFonts);
})();
