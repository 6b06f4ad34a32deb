// A static server of the site, as a host that honours the build's compressed
// copies: each file sent as its brotli (.br) or gzip (.gz) copy to a browser that
// takes it, with Content-Encoding, Vary and the file's own Content-Type, an ETag
// (a repeated request costs a 304) and nothing above the site's folder.
//   node web/serve.js SITE [PORT]      serves on 127.0.0.1 (port 8000)
// The browser tests and the benchmark use serve() on a port of the system's choosing.
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const path = require("path");

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm", ".ttf": "font/ttf", ".woff2": "font/woff2", ".png": "image/png",
  ".svg": "image/svg+xml", ".jpg": "image/jpeg", ".webmanifest": "application/manifest+json", "": "text/plain; charset=utf-8",
};

// Which copy a request's Accept-Encoding takes, best first.
function encodings(header) {
  const taken = new Set();
  for (const part of String(header || "").split(",")) {
    const [name, ...rest] = part.split(";").map((x) => x.trim().toLowerCase());
    const q = rest.find((r) => r.startsWith("q="));
    if (name && !(q && Number(q.slice(2)) === 0)) taken.add(name);
  }
  return [["br", ".br"], ["gzip", ".gz"]].filter(([name]) => taken.has(name));
}

// serve(root, {log}) -> a listening http.Server; log(url, bytes sent) for each answer.
function serve(root, options = {}) {
  const base = fs.realpathSync(root);
  const server = http.createServer((req, res) => {
    let file;
    try {
      const url = new URL(req.url, "http://127.0.0.1");
      file = path.join(base, decodeURIComponent(url.pathname));
      if (url.pathname.endsWith("/")) file = path.join(file, "index.html");
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if ((!file.startsWith(base + path.sep) && file !== base) || req.method !== "GET" && req.method !== "HEAD") {
      res.writeHead(req.method === "GET" || req.method === "HEAD" ? 403 : 405).end();
      return;
    }
    let chosen = null, encoding = null;
    for (const [name, suffix] of encodings(req.headers["accept-encoding"])) {
      if (fs.existsSync(file + suffix)) { chosen = file + suffix; encoding = name; break; }
    }
    fs.readFile(chosen || file, (err, data) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      const tag = '"' + crypto.createHash("sha1").update(data).digest("base64url") + (encoding ? "-" + encoding : "") + '"';
      const headers = { "Content-Type": TYPES[path.extname(file)] || TYPES[""], "Cache-Control": "no-cache",
                        "ETag": tag, "Vary": "Accept-Encoding", "X-Content-Type-Options": "nosniff" };
      if (encoding) headers["Content-Encoding"] = encoding;
      if (req.headers["if-none-match"] === tag) {
        res.writeHead(304, headers).end();
        if (options.log) options.log(req.url, 0);
        return;
      }
      headers["Content-Length"] = data.length;
      res.writeHead(200, headers);
      res.end(req.method === "HEAD" ? undefined : data);
      if (options.log) options.log(req.url, req.method === "HEAD" ? 0 : data.length);
    });
  });
  return server;
}

module.exports = { serve, TYPES };

if (require.main === module) {
  const [, , site, portArg] = process.argv;
  const port = Number(portArg || 8000);
  if (!site || !Number.isInteger(port) || port < 1 || port > 65535) {
    console.error("usage: node web/serve.js SITE [PORT]");
    process.exit(2);
  }
  serve(site).listen(port, "127.0.0.1", () => console.log("Play at http://127.0.0.1:" + port + "/ (Ctrl+C stops the server)"));
}
