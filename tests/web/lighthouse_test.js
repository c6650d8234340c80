// Lighthouse on the built page, mobile profile: Accessibility and Best
// Practices must score 100, SEO at least 90. Every audit of those
// categories that does not pass is printed. Performance depends on the
// machine's speed; scripts/web-speed.sh reports it.
'use strict';

const assert = require('node:assert/strict');
const { startServer } = require('./static_server.js');
const { runLighthouse } = require('./lighthouse_run.js');
const { runChecks } = require('./harness.js');

const kRequired = { accessibility: 100, 'best-practices': 100, seo: 90 };

runChecks({
    async 'Lighthouse: Accessibility 100, Best Practices 100, SEO at least 90'() {
        const server = await startServer(process.env.GUWEN_WEB_SITE);
        try {
            const lhr = await runLighthouse(`${server.origin}/`, Object.keys(kRequired));
            const low = [];
            for (const [id, needed] of Object.entries(kRequired)) {
                const category = lhr.categories[id];
                const score = Math.round(category.score * 100);
                console.log(`     ${category.title}: ${score}`);
                for (const { id: auditId } of category.auditRefs) {
                    const audit = lhr.audits[auditId];
                    if (audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative' &&
                        audit.scoreDisplayMode !== 'manual' && audit.scoreDisplayMode !== 'notApplicable') {
                        console.log(`       ${auditId}: ${audit.title}${audit.displayValue ? ` (${audit.displayValue})` : ''}`);
                    }
                }
                if (score < needed) low.push(`${category.title} ${score} < ${needed}`);
            }
            assert.deepEqual(low, []);
        } finally {
            server.close();
        }
    },
});
