import{createApp as e}from"./vue-1b2c3d.js";const t=document.getElementById("app");e({template:"<router-view/>"}).mount(t);
